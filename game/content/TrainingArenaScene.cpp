#include "game/content/TrainingArenaScene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioPlayer.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterEffects.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PlayerFighterData.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/SparringDummy.h"
#include "game/content/SparringDummyData.h"
#include "game/content/TouchControlsScreen.h"
#include "game/fighters/HealthBar.h"
#include "game/fighters/HealthSystem.h"
#include "game/input/InputManager.h"
#include "game/match/Gameplayscript.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/CamSlowMotionDelay.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/GameOverScrn.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

// Named effects of the fight and the synthesised clips they play.
void AddSoundBank(eng::Scene& scene) {
  eng::SceneObject* o = scene.CreateObject("AudioPlayer");
  o->AddComponent<eng::AudioSource>();
  auto* player = o->AddComponent<AudioPlayer>();
  const std::pair<const char*, const char*> bank[] = {
      {"PunchLight", "PunchLight"}, {"PunchHeavy", "PunchHeavy"}, {"Kick", "Kick"},
      {"DefendHit", "BlockedHit"},  {"Drop", "BodyDrop"},         {"FootStep", "Slap"},
      {"Whoosh", "Whoosh"},         {"Pickup", "Pickup"}};
  for (const auto& [name, clip] : bank) {
    AudioItem item;
    item.name = name;
    item.volume = 0.8f;
    item.clip.push_back(eng::AudioClips::Get(clip));
    player->AudioList.push_back(std::move(item));
  }
}

eng::AnimationCurve Wobble(float amplitude) {
  eng::AnimationCurve c;
  for (auto [t, v] : {std::pair{0.0f, 0.0f},
                      {0.08f, 1.0f},
                      {0.18f, -0.7f},
                      {0.3f, 0.4f},
                      {0.42f, -0.15f},
                      {0.5f, 0.0f}}) {
    c.AddKey(t, v * amplitude);
  }
  return c;
}

// The rig follows the player along X inside the ring; the camera under it
// shakes and slows time.
void AddCamera(eng::Scene& scene) {
  eng::SceneObject* rig = scene.CreateObject("CameraRig");
  auto* follow = rig->AddComponent<CameraFollow>();
  follow->distanceToTarget = 8.5f;
  follow->heightOffset = -3.2f;
  follow->viewAngle = -30.0f;  // about 19 degrees down: the fighters clear the buttons
  follow->MinLeft = 2.5f;      // a fighter thrown against the ropes stays in the picture
  follow->MaxRight = -2.5f;
  eng::SceneObject* camera = scene.CreateObject("Main Camera", &rig->transform());
  camera->tag = "MainCamera";
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 42.0f;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  auto* shake = camera->AddComponent<CamShake>();
  shake->camShakeX = Wobble(0.3f);
  shake->camShakeY = Wobble(0.5f);
  shake->camShakeZ = Wobble(0.1f);
  shake->multiplier = 1.0f;
  camera->AddComponent<CamSlowMotionDelay>();
  camera->AddComponent<eng::AudioListener>();
  auto* crowd = camera->AddComponent<eng::AudioSource>();
  crowd->clip = eng::AudioClips::Get("CrowdBed");
  crowd->loop = true;
  crowd->volume = 0.3f;
  crowd->playOnAwake = true;
}

eng::SceneObject* UiObject(eng::Scene& scene, const char* name, eng::Transform* parent,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                           glm::vec2 size) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

eng::Text* Label(eng::Scene& scene, const char* name, eng::Transform* parent, const char* text,
                 int size, glm::vec2 position) {
  eng::SceneObject* o = UiObject(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position,
                                 {900, static_cast<float>(size) * 1.5f});
  auto* t = o->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = eng::TextAnchor::MiddleCenter;
  return t;
}

// The player's bar at the top left: a dark frame, a red fill.
void AddHud(eng::Scene& scene, eng::Transform* canvas) {
  eng::SceneObject* hud = UiObject(scene, "HUD", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  eng::SceneObject* bar =
      UiObject(scene, "PlayerHealthBar", &hud->transform(), {0, 1}, {0, 1}, {260, -50}, {440, 34});
  bar->AddComponent<eng::Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
  eng::SceneObject* fill =
      UiObject(scene, "Fill", &bar->transform(), {0, 0}, {1, 1}, {0, 0}, {-8, -8});
  fill->AddComponent<eng::Image>()->color = {0.85f, 0.12f, 0.1f, 1};
  auto* slider = bar->AddComponent<eng::Slider>();
  slider->fillRect = fill->GetComponent<eng::RectTransform>();
  slider->SetValueWithoutNotify(1.0f);
  auto* healthBar = bar->AddComponent<HealthBar>();
  healthBar->isPlayer = true;
  healthBar->HpSlider = slider;
  Label(scene, "PlayerName", &bar->transform(), "PLAYER", 22, {0, 34})->color = {1, 0.8f, 0.1f, 1};
}

UIFader* AddFader(eng::Scene& scene, eng::Transform* canvas) {
  eng::SceneObject* o = UiObject(scene, "UIFader", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* img = o->AddComponent<eng::Image>();
  img->color = {0, 0, 0, 0};
  img->raycastTarget = false;
  auto* fader = o->AddComponent<UIFader>();
  fader->img = img;
  return fader;
}

eng::SceneObject* AddGameOver(eng::Scene& scene, eng::Transform* canvas, UIFader* fader) {
  eng::SceneObject* screen = UiObject(scene, "GameOver", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  screen->AddComponent<eng::Image>()->color = {0.04f, 0.02f, 0.03f, 0.85f};
  Label(scene, "GameOverTitle", &screen->transform(), "GAME OVER", 96, {0, 60})->color = {
      0.9f, 0.15f, 0.1f, 1};
  auto* hint =
      Label(scene, "RestartHint", &screen->transform(), "PUNCH TO TRY AGAIN", 36, {0, -60});
  auto* over = screen->AddComponent<GameOverScrn>();
  over->text = hint;
  over->ColorTransition = ColorGradient({{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0.8f, 0.1f, 1}}});
  over->fader = fader;
  return screen;
}

void AddUi(eng::Scene& scene) {
  eng::SceneObject* canvas = scene.CreateObject("UI");
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>();
  AddHud(scene, &canvas->transform());
  eng::SceneObject* gameOver = AddGameOver(scene, &canvas->transform(), nullptr);
  UIFader* fader = AddFader(scene, &canvas->transform());  // drawn over every screen
  gameOver->GetComponent<GameOverScrn>()->fader = fader;
  auto* manager = canvas->AddComponent<UIManager>();
  manager->UI_fader = fader;
  manager->UIMenus.push_back({"GameOver", gameOver});
  TouchControlsScreen::Build(*canvas, *manager);
  // The fader is drawn last, over the controls too.
  fader->gameObject()->transform().SetAsLastSibling();
}

FighterLook DummyLook() {
  return {{0.55f, 0.38f, 0.27f, 1}, {0.1f, 0.25f, 0.85f, 1}, {0.95f, 0.95f, 0.95f, 1}, 1.8f, 1.0f};
}

// The dummy's blows play the player's own clips, so their hit frames come
// from the player's records of the same trigger.
void TakeHitTimes(SparringDummyData& data, const PlayerAttackData& attacks) {
  for (PlayerAttackData::Attack& blow : data.blows) {
    for (const auto* chain : {&attacks.PunchCombo, &attacks.KickCombo}) {
      for (const PlayerAttackData::Attack& a : *chain) {
        if (a.record->animTrigger == blow.record->animTrigger) blow.hitTime = a.hitTime;
      }
    }
  }
}

void AddDummy(eng::Scene& scene, const PlayerAttackData& attacks,
              std::shared_ptr<const eng::AnimatorController> controller) {
  eng::SceneObject* root = scene.CreateObject("SparringDummy");
  root->tag = "Enemy";
  root->layer = eng::LayerMask::NameToLayer("Enemy");
  root->transform().SetPosition({TrainingArenaScene::kDummyStartX, 0, 0});
  root->transform().SetRotation(eng::Rotation::Euler(0, 180, 0));  // faces +X, the player
  auto* capsule = root->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(PlayerFighterTemplate::kCapsuleRadius);
  capsule->SetHeight(PlayerFighterTemplate::kCapsuleHeight);
  capsule->SetCenter({0, PlayerFighterTemplate::kCapsuleHeight / 2, 0});
  SparringDummyData data = SparringDummyData::Load();
  TakeHitTimes(data, attacks);
  auto* health = root->AddComponent<HealthSystem>();
  health->MaxHp = health->CurrentHp = data.maxHp;
  auto* dummy = root->AddComponent<SparringDummy>();
  dummy->settings = std::move(data);
  dummy->currentDirection = DIRECTION::Left;
  dummy->HitEffect = FighterEffects::HitFlash();
  eng::SceneObject* model =
      PlayerFighterTemplate::AddModel(scene, *root, DummyLook(), std::move(controller));
  dummy->animator = model->GetComponent<eng::Animator>();
}

void Build(eng::Scene& scene) {
  scene.CreateObject("InputManager")->AddComponent<InputManager>();
  scene.CreateObject("GamePlayScript")->AddComponent<Gameplayscript>();
  ArenaBuilder::Build(scene);
  ArenaBuilder::BuildColliders(scene);
  AddSoundBank(scene);
  AddCamera(scene);
  AddUi(scene);
  PlayerAttackData attacks = PlayerAttackData::Load();
  std::shared_ptr<const eng::AnimatorController> controller =
      PlayerAnimatorController::Build(attacks);
  PlayerFighterTemplate::Spawn(scene, PlayerFighterData::Load(), attacks, controller,
                               {TrainingArenaScene::kPlayerStartX, 0.02f, 0});
  AddDummy(scene, attacks, controller);
}

}  // namespace

void TrainingArenaScene::Register() {
  eng::SceneManager::Register(kName, Build);
}

}  // namespace game
