/*
 * Assembles the sound player, the camera chain and the UI tree of a fight, creating objects in the
 * given scene and setting their components' fields directly. Sound and framing values come from
 * the shipped data, while colours, UI positions and shake curves are set here. The UI takes two
 * steps: AddUi returns the canvas, manager and fader, the caller may add more screens, and
 * FinishUi then takes the same Ui to lift the fader to the top.
 */
#include "game/content/ArenaSceneParts.h"

#include <utility>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioPlayer.h"
#include "game/content/FightCameraData.h"
#include "game/content/HealthGauge.h"
#include "game/content/SoundBankData.h"
#include "game/content/TouchControlsScreen.h"
#include "game/fighters/HealthBar.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/CamSlowMotionDelay.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/CameraKick.h"
#include "game/presentation/CrowdReaction.h"
#include "game/presentation/FightFraming.h"
#include "game/presentation/GameOverScrn.h"
#include "game/presentation/PlayView.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

// A swing that dies away over a curve time of 0.5. The first and last keys are 0, so a shake
// starts and ends at rest. An amplitude of 0.5 peaks at 0.5 at time 0.08, then swings back to
// -0.35 at 0.18.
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

// The player's bar at the top left: a dark frame, a red fill.
eng::SceneObject* AddHud(eng::Scene& scene, eng::Transform* canvas) {
  eng::SceneObject* hud =
      ArenaSceneParts::UiObject(scene, "HUD", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Both anchors sit on the top-left corner, so the bar keeps its 440 by 34 size whatever the
  // canvas measures, and the negative y moves it down from the edge.
  eng::SceneObject* bar = ArenaSceneParts::UiObject(scene, "PlayerHealthBar", &hud->transform(),
                                                    {0, 1}, {0, 1}, {260, -50}, {440, 34});
  bar->AddComponent<eng::Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
  eng::Slider* slider = HealthGauge::Load().Build(scene, *bar, {0.85f, 0.12f, 0.1f, 1});
  auto* healthBar = bar->AddComponent<HealthBar>();
  healthBar->isPlayer = true;
  healthBar->HpSlider = slider;
  ArenaSceneParts::Label(scene, "PlayerName", &bar->transform(), "PLAYER", 22, {0, 34})->color = {
      1, 0.8f, 0.1f, 1};
  return hud;
}

// Starts fully transparent, so the scene shows until the fader's image is given some alpha. The
// image spans the whole canvas, so it must not be a raycast target, or it would catch the touches
// meant for the controls beneath it.
UIFader* AddFader(eng::Scene& scene, eng::Transform* canvas) {
  eng::SceneObject* o =
      ArenaSceneParts::UiObject(scene, "UIFader", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* img = o->AddComponent<eng::Image>();
  img->color = {0, 0, 0, 0};
  img->raycastTarget = false;
  auto* fader = o->AddComponent<UIFader>();
  fader->img = img;
  return fader;
}

// The fader is only stored, so it may be null here as long as it is filled in before the screen
// needs it, as AddUi does.
eng::SceneObject* AddGameOver(eng::Scene& scene, eng::Transform* canvas, UIFader* fader) {
  eng::SceneObject* screen =
      ArenaSceneParts::UiObject(scene, "GameOver", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  screen->AddComponent<eng::Image>()->color = {0.04f, 0.02f, 0.03f, 0.85f};
  ArenaSceneParts::Label(scene, "GameOverTitle", &screen->transform(), "GAME OVER", 96, {0, 60})
      ->color = {0.9f, 0.15f, 0.1f, 1};
  auto* hint = ArenaSceneParts::Label(scene, "RestartHint", &screen->transform(),
                                      "PUNCH TO TRY AGAIN", 36, {0, -60});
  auto* over = screen->AddComponent<GameOverScrn>();
  over->text = hint;
  over->ColorTransition = ColorGradient({{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0.8f, 0.1f, 1}}});
  over->fader = fader;
  return screen;
}

}  // namespace

// Named effects of the fight and the synthesised clips they play. With the
// sound switched off there is none, as in the career's fights.
void ArenaSceneParts::AddSoundBank(eng::Scene& scene) {
  if (!GameConstants::isGameSound) return;
  eng::SceneObject* o = scene.CreateObject("AudioPlayer");
  o->AddComponent<eng::AudioSource>();
  FillSoundBank(*o->AddComponent<AudioPlayer>());
}

// Appends without clearing the list, so filling the same player twice would leave each effect in
// it twice.
void ArenaSceneParts::FillSoundBank(AudioPlayer& player) {
  for (const SoundBankData::Entry& entry : SoundBankData::Shipped().effects) {
    player.AudioList.push_back(BankItem(entry));
  }
}

AudioItem ArenaSceneParts::BankItem(const SoundBankData::Entry& entry) {
  AudioItem item;
  item.name = entry.name;
  item.volume = entry.volume;
  item.MinTimeBetweenCall = entry.MinTimeBetweenCall;
  item.loop = entry.loop;
  for (const std::string& clip : entry.clips) {
    // A name for which no clip is found is left out: three names with one missing give two clips.
    // The item itself is still returned, even with no clips at all.
    if (auto c = eng::AudioClips::Get(clip)) item.clip.push_back(std::move(c));
  }
  return item;
}

// The rig follows the player along X inside the ring; the framing under it
// places the picture, and the camera under that shakes and slows time.
void ArenaSceneParts::AddCamera(eng::Scene& scene) {
  BuildCameraRig(scene, *scene.CreateObject("CameraRig"));
}

// Builds a chain of parents: rig, CameraFraming, CameraKick, Main Camera. Each link moves its own
// transform, so follow, framing, kick and shake add up instead of overwriting one another. Keep
// the order when adding a link.
void ArenaSceneParts::BuildCameraRig(eng::Scene& scene, eng::SceneObject& rig) {
  // The rig follows the player as the fight's rules were tuned with: its lens
  // is where the player may walk, whatever the picture shows.
  const FightCameraData& framing = FightCameraData::Shipped();
  // C++ leaves open which of these two components is added first, so nothing should rely on their
  // order on the rig.
  framing.Apply(*rig.AddComponent<CameraFollow>(), *rig.AddComponent<PlayView>());
  // Under it, the picture: close on the exchange, looking a little down, so
  // the fighters fill about half its height above the touch controls.
  eng::SceneObject* frame = scene.CreateObject("CameraFraming", &rig.transform());
  framing.Apply(*frame->AddComponent<FightFraming>());
  // Between the framing and the camera, the blows' kick: it moves apart from
  // the framing above and the shake below.
  eng::SceneObject* kick = scene.CreateObject("CameraKick", &frame->transform());
  kick->AddComponent<CameraKick>();
  eng::SceneObject* camera = scene.CreateObject("Main Camera", &kick->transform());
  camera->tag = "MainCamera";
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = framing.fieldOfView;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  auto* shake = camera->AddComponent<CamShake>();
  // The three curves share their key times, so the axes peak together; the shake is strongest up
  // and down and weakest in depth.
  shake->camShakeX = Wobble(0.3f);
  shake->camShakeY = Wobble(0.5f);
  shake->camShakeZ = Wobble(0.1f);
  shake->multiplier = 1.0f;
  camera->AddComponent<CamSlowMotionDelay>();
  camera->AddComponent<eng::AudioListener>();
  const SoundBankData::Crowd& mix = SoundBankData::Shipped().crowd;
  auto* crowd = camera->AddComponent<eng::AudioSource>();
  crowd->clip = eng::AudioClips::Get("CrowdBed");
  crowd->loop = true;
  crowd->volume = mix.murmurVolume;
  // The roar gets an object of its own, which keeps its source apart from the looping murmur on
  // the camera. CrowdReaction is handed both sources, and the roar's volume goes to it rather than
  // to the source.
  eng::SceneObject* roar = scene.CreateObject("CrowdRoar", &camera->transform());
  auto* roarSource = roar->AddComponent<eng::AudioSource>();
  roarSource->clip = eng::AudioClips::Get("CrowdCheer");
  auto* reaction = roar->AddComponent<CrowdReaction>();
  reaction->murmur = crowd;
  reaction->cheer = roarSource;
  reaction->volume = mix.roarVolume;
  reaction->minTimeBetweenCheers = mix.minTimeBetweenRoars;
}

// Anchors are fractions of the parent. Equal anchors give a fixed size around a point; anchors of
// {0, 0} and {1, 1} with a zero size fill the parent.
eng::SceneObject* ArenaSceneParts::UiObject(eng::Scene& scene, const char* name,
                                            eng::Transform* parent, glm::vec2 anchorMin,
                                            glm::vec2 anchorMax, glm::vec2 position,
                                            glm::vec2 size) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

// The position is an offset from the parent's centre. The box is 900 wide and one and a half times
// the font size high, so size 96 gives 144. The Text is returned so that callers can set its
// colour.
eng::Text* ArenaSceneParts::Label(eng::Scene& scene, const char* name, eng::Transform* parent,
                                  const char* text, int size, glm::vec2 position) {
  eng::SceneObject* o = UiObject(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position,
                                 {900, static_cast<float>(size) * 1.5f});
  auto* t = o->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = eng::TextAnchor::MiddleCenter;
  return t;
}

ArenaSceneParts::Ui ArenaSceneParts::AddUi(eng::Scene& scene) {
  Ui ui;
  ui.canvas = scene.CreateObject("UI");
  ui.canvas->AddComponent<eng::RectTransform>();
  ui.canvas->AddComponent<eng::Canvas>()->screenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  ui.hud = AddHud(scene, &ui.canvas->transform());
  // Built before the fader so that the fader comes later among the canvas's children; the null is
  // replaced as soon as the fader exists.
  eng::SceneObject* gameOver = AddGameOver(scene, &ui.canvas->transform(), nullptr);
  ui.fader = AddFader(scene, &ui.canvas->transform());
  gameOver->GetComponent<GameOverScrn>()->fader = ui.fader;
  ui.manager = ui.canvas->AddComponent<UIManager>();
  ui.manager->UI_fader = ui.fader;
  ui.manager->UIMenus.push_back({"GameOver", gameOver});
  // Comes after the manager has its fader and the GameOver entry, since the controls are built
  // with that manager.
  TouchControlsScreen::Build(*ui.canvas, *ui.manager);
  return ui;
}

// The fader is drawn last, over every screen and the controls too.
void ArenaSceneParts::FinishUi(const Ui& ui) {
  // Needs a Ui that came from AddUi, as a default one has a null fader. A screen added to the
  // canvas after this call would lie above the fader.
  ui.fader->gameObject()->transform().SetAsLastSibling();
}

}  // namespace game
