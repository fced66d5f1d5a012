#include "game/content/WaveArenaScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/CareerLevels.h"
#include "game/content/EntranceData.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterPortraits.h"
#include "game/content/FighterRoster.h"
#include "game/content/HealthGauge.h"
#include "game/content/MatchResources.h"
#include "game/content/MatchScreens.h"
#include "game/content/MenuWidgets.h"
#include "game/content/OpponentAnimatorController.h"
#include "game/content/OpponentData.h"
#include "game/content/OpponentTemplate.h"
#include "game/content/FighterCostume.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/PlayerFighters.h"
#include "game/content/PracticeCorner.h"
#include "game/content/PropTemplates.h"
#include "game/content/SoundBankData.h"
#include "game/content/VersusRing.h"
#include "game/enemies/AreaColliderTrigger.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/enemies/RingEntrance.h"
#include "game/fighters/HealthBar.h"
#include "game/fighters/KillBox.h"
#include "game/match/Countdown.h"
#include "game/match/Gameoverscript.h"
#include "game/match/Gameplayscript.h"
#include "game/match/LevelInit.h"
#include "game/match/PlayerSpawnPoint.h"
#include "game/match/RingReturn.h"
#include "game/presentation/EntranceWalk.h"
#include "game/presentation/OpponentPortrait.h"
#include "game/presentation/PortraitSitter.h"
#include "game/presentation/RampEntrances.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

constexpr float kFloorY = -0.9f;
constexpr float kFloorHalf = 30.0f;   // the floor collider is 60 m square
constexpr float kDepthSpread = 1.5f;  // opponents of a wave line up within ±this in Z
constexpr int kPerLine = 4;
constexpr float kLineStep = 0.9f;
constexpr float kOutsideRopes = 0.6f;  // where an entrant appears, beyond the ropes
constexpr glm::vec4 kAccent{1.0f, 0.8f, 0.1f, 1.0f};
constexpr const char* kHelpButton = "HelpButton";
const FighterLook kStranger{
    {0.3f, 0.25f, 0.22f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.6f, 0.6f, 0.65f, 1}, 1.8f, 1.0f};

// The fixed clips of the match; the bell rings each entrance in.
SoundManagerScript* AddSoundManager(eng::Scene& scene) {
  eng::SceneObject* o = scene.CreateObject("Sound Manger");
  o->AddComponent<eng::AudioSource>();
  auto* sounds = o->AddComponent<SoundManagerScript>();
  sounds->buttonClick_Clip = eng::AudioClips::Get("Click");
  sounds->levelcomplete = eng::AudioClips::Get("LevelComplete");
  sounds->levelfailed = eng::AudioClips::Get("LevelFailed");
  sounds->fight = eng::AudioClips::Get("FightCall");
  sounds->timerWarning = eng::AudioClips::Get("TimerTick");
  eng::SceneObject* crowd = scene.CreateObject("Commentary", &o->transform());
  sounds->commentrySource = crowd->AddComponent<eng::AudioSource>();
  sounds->commentrySource->clip = eng::AudioClips::Get("CrowdCheer");  // the controller starts it
  sounds->commentrySource->volume = SoundBankData::Shipped().crowd.matchCheerVolume;
  eng::SceneObject* bell = scene.CreateObject("RingBell", &o->transform());
  auto* bellSource = bell->AddComponent<eng::AudioSource>();
  bellSource->clip = eng::AudioClips::Get("RingBell");
  sounds->ringBell = bellSource;
  // The third child: the source the music switches act on. It stays silent,
  // as the fight's track comes from the sound-effect player a second in.
  scene.CreateObject("Music", &o->transform())->AddComponent<eng::AudioSource>();
  return sounds;
}

// Top middle: "NEXT IN" over the countdown, the opponents still waiting under it.
void AddWaveHud(eng::Scene& scene, eng::SceneObject& hud, Gameplayscript& control,
                SoundManagerScript* sounds) {
  eng::Transform* at = &hud.transform();
  eng::SceneObject* timerBox = ArenaSceneParts::UiObject(scene, Countdown::kObjectName, at,
                                                         {0.5f, 1}, {0.5f, 1}, {0, -70}, {220, 70});
  auto* time = timerBox->AddComponent<eng::Text>();
  time->fontSize = 56;
  time->alignment = eng::TextAnchor::MiddleCenter;
  auto* countdown = timerBox->AddComponent<Countdown>();
  countdown->text = time;
  countdown->soundManager_Script = sounds;  // the last seconds tick
  control.timeDialogue = timerBox;
  control.timer = countdown;
  eng::SceneObject* next =
      ArenaSceneParts::UiObject(scene, "TimerText", at, {0.5f, 1}, {0.5f, 1}, {0, -20}, {220, 34});
  auto* words = next->AddComponent<eng::Text>();
  words->text = "NEXT IN";
  words->fontSize = 26;
  words->alignment = eng::TextAnchor::MiddleCenter;
  eng::SceneObject* waiting = ArenaSceneParts::UiObject(scene, "PlayerReamingTExt", at, {0.5f, 1},
                                                        {0.5f, 1}, {0, -135}, {240, 50});
  auto* count = waiting->AddComponent<eng::Text>();
  count->fontSize = 40;
  count->color = kAccent;
  count->alignment = eng::TextAnchor::MiddleCenter;
  control.remainigPlayersDialogue = waiting;
  eng::SceneObject* caption = ArenaSceneParts::UiObject(scene, "WaitingLabel", at, {0.5f, 1},
                                                        {0.5f, 1}, {0, -170}, {240, 30});
  auto* label = caption->AddComponent<eng::Text>();
  label->text = "WAITING";
  label->fontSize = 22;
  label->alignment = eng::TextAnchor::MiddleCenter;
}

// A plate in the fighter's colours with its face on it, drawn from its body
// the first time the plate is on screen.
eng::Image* AddPortraitFrame(eng::Scene& scene, eng::SceneObject& portrait,
                             const std::string& name, const FighterLook& look) {
  auto* plate = portrait.AddComponent<eng::Image>();
  plate->sprite = MenuWidgets::Plate();
  plate->type = eng::Image::Type::Sliced;
  plate->color = glm::vec4(glm::vec3(look.primary) * 0.55f, 1.0f);
  plate->raycastTarget = false;
  eng::SceneObject* face = ArenaSceneParts::UiObject(scene, name.c_str(), &portrait.transform(),
                                                     {0, 0}, {1, 1}, {0, 0}, {-6, -6});
  return FighterPortraits::Show(*face, look);
}

// Top right, mirroring the player's bar: the opponent touched last, by name.
// The bar hides itself, so the component that shows it sits above it.
void AddEnemyHealthBar(eng::Scene& scene, eng::SceneObject& hud) {
  eng::SceneObject* holder = ArenaSceneParts::UiObject(scene, "EnemyHealth", &hud.transform(),
                                                       {0, 0}, {1, 1}, {0, 0}, {0, 0});
  eng::SceneObject* bar = ArenaSceneParts::UiObject(scene, "EnemyHealthBar", &holder->transform(),
                                                    {1, 1}, {1, 1}, {-260, -50}, {440, 34});
  bar->AddComponent<eng::Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
  eng::Slider* slider = HealthGauge::Load().Build(scene, *bar, {0.95f, 0.55f, 0.05f, 1});
  auto* healthBar = holder->AddComponent<HealthBar>();
  healthBar->HpSlider = slider;
  healthBar->nameField =
      ArenaSceneParts::Label(scene, "EnemyName", &bar->transform(), "", 22, {0, 34});
  // A stranger's face in the dark until an opponent is touched, then its own.
  eng::SceneObject* portrait = ArenaSceneParts::UiObject(scene, "EnemyPortrait", &bar->transform(),
                                                         {1, 0}, {1, 0}, {-150, -60}, {80, 80});
  eng::Image* face = AddPortraitFrame(scene, *portrait, "EnemyPortraitFace", kStranger);
  holder->AddComponent<OpponentPortrait>()->image = face;
}

// Under the player's bar, the chosen fighter's face; the controller shows the
// one of carNo.
void AddPortraits(eng::Scene& scene, eng::SceneObject& hud, Gameplayscript& control) {
  const FighterRoster& roster = FighterRoster::Shipped();
  const int count = FighterRoster::FighterCount();
  for (int i = 0; i < count; ++i) {
    const std::string name = "PlayerPortrait" + std::to_string(i + 1);
    eng::SceneObject* portrait = ArenaSceneParts::UiObject(scene, name.c_str(), &hud.transform(),
                                                           {0, 1}, {0, 1}, {85, -125}, {96, 96});
    const bool listed = i < static_cast<int>(roster.fighters.size());
    const FighterLook look =
        listed ? roster.fighters[static_cast<std::size_t>(i)].look : PlayerFighterTemplate::Look();
    AddPortraitFrame(scene, *portrait, name + "Face", look);
    portrait->SetActive(false);
    control.playerPotraits.emplace_back(portrait);
  }
}

// The call for the partner in one-versus-one; the controller shows it as the
// player's health falls, and hides it in a career match.
void AddHelpButton(eng::SceneObject& hud, Gameplayscript& control) {
  control.helpButton = MenuWidgets::Button(kHelpButton, hud, "HELP", {0, 0.5f}, {110, 120},
                                           {160, 110}, MenuWidgets::kHot, 36);
}

void AddUi(eng::Scene& scene, Gameplayscript& control, SoundManagerScript* sounds) {
  ArenaSceneParts::Ui ui = ArenaSceneParts::AddUi(scene);
  AddWaveHud(scene, *ui.hud, control, sounds);
  AddEnemyHealthBar(scene, *ui.hud);
  AddPortraits(scene, *ui.hud, control);
  AddHelpButton(*ui.hud, control);
  MatchScreens::Build(scene, ui, control, sounds);
  ArenaSceneParts::FinishUi(ui);
  // The pause dialog over the fade: the fade runs in game time, so a pause in
  // the fight's first second would hold it half-way across the dialog.
  control.pauseDialog_UI->transform().SetAsLastSibling();
}

// Where the fight starts, with the four fighters to choose from by carNo.
void AddPlayerSpawn(eng::Scene& scene, Gameplayscript& control) {
  eng::SceneObject* o = scene.CreateObject("PlayerSpawnPoint");
  o->transform().SetPosition({WaveArenaScene::kPlayerStartX, 0.02f, 0});
  auto* spawn = o->AddComponent<PlayerSpawnPoint>();
  spawn->Player = PlayerFighters::Templates();
  control.currentplayer = spawn;
}

// The sound-effect player and the input manager come from their resources; the
// scene's own UI and camera stand, so none is made for them. The sound-effect
// player it makes plays the level music.
void AddLevelInit(eng::Scene& scene) {
  auto* init = scene.CreateObject("LevelInit")->AddComponent<LevelInit>();
  init->createAudioPlayer = true;
  init->createInputManager = true;
  init->createUI = true;
  init->createGameCamera = true;
}

void AddGameCamera(Gameplayscript& control) {
  control.gameCamera = eng::Instantiate(eng::Resources::LoadTemplate(MatchResources::kGameCamera),
                                        glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// A player who falls out of the ring comes back at the spawn point. The career
// offers a video for it; in one-versus-one a fall out of the ring loses the
// match. Practice keeps the kill boxes' restart.
void AddRingOuts(eng::Scene& scene, Gameplayscript& control) {
  auto* ringReturn = control.GetComponent<RingReturn>();
  if (!ringReturn || GameConstants::mode == 2) return;
  if (control.currentplayer) ringReturn->returnPoint = control.currentplayer->gameObject();
  if (control.gameOverScript) control.gameOverScript->IsLoaded = GameConstants::mode == 0;
  eng::Ref<RingReturn> target(ringReturn);
  for (KillBox* box : scene.FindObjectsOfType<KillBox>(true)) {
    box->onPlayerFall.Subscribe([target](eng::SceneObject* player) {
      if (target) target->PlayerFell(player);
    });
  }
}

void AddRing(eng::Scene& scene) {
  ArenaBuilder::Build(scene);
  ArenaBuilder::BuildColliders(scene);
  PropTemplates::AddKillBoxes(scene, glm::vec2(kFloorHalf), kFloorY);
}

// The level's attack list, drawn from the opponents' records by trigger.
std::vector<OpponentData::Attack> AttacksOf(const OpponentData& base,
                                            const std::vector<std::string>& names) {
  std::vector<OpponentData::Attack> list;
  for (const std::string& name : names) {
    auto it = std::find_if(base.attacks.begin(), base.attacks.end(), [&name](const auto& a) {
      return a.record && a.record->animTrigger == name;
    });
    if (it == base.attacks.end()) {
      eng::Log::Error(fmt::format(
          "waves: attack \"{}\" is not one of the opponents' attacks; it is left out", name));
    } else {
      list.push_back(*it);
    }
  }
  return list.empty() ? base.attacks : list;
}

// The wave's own stats over the opponents' tuning.
OpponentData TunedFor(const OpponentData& base, const WaveData::Wave& wave) {
  OpponentData data = base;
  if (wave.maxHp) data.maxHp = *wave.maxHp;
  if (wave.attackInterval) data.attackInterval = *wave.attackInterval;
  if (wave.defendChance) data.defendChance = *wave.defendChance;
  if (wave.canDefendDuringAttack) data.canDefendDuringAttack = *wave.canDefendDuringAttack;
  return data;
}

// Lined up across the depth of the ring at the wave's X; a big wave stands in
// more lines, each a step nearer the middle.
glm::vec3 PlaceOf(const WaveData::Wave& wave, int i) {
  const int line = i / kPerLine, inLine = std::min(wave.opponents - line * kPerLine, kPerLine);
  const float z =
      inLine > 1 ? -kDepthSpread + 2 * kDepthSpread * (i % kPerLine) / (inLine - 1) : 0.0f;
  const float towardMiddle = wave.enterX > 0 ? -kLineStep : kLineStep;
  return {wave.enterX + towardMiddle * line, 0.02f, z};
}

// The palette's look at `index`, or the next one that no fighter of the
// player's resembles: an opponent never wears the player's colours.
FighterLook LookOf(const OpponentData& data, int index) {
  if (data.palette.empty()) return OpponentTemplate::RandomLook(data);
  const FighterRoster& roster = FighterRoster::Shipped();
  const std::size_t n = data.palette.size();
  for (std::size_t k = 0; k < n; ++k) {
    const FighterLook& look = data.palette[(static_cast<std::size_t>(index) + k) % n];
    const bool taken = std::any_of(roster.fighters.begin(), roster.fighters.end(),
                                   [&](const FighterRoster::Fighter& f) {
                                     return FighterCostume::Resembles(look, f.look);
                                   });
    if (!taken) return look;
  }
  return data.palette[static_cast<std::size_t>(index) % n];
}

// In from beyond the ropes on the wave's side, down on the arena floor.
RingEntrance* AddEntrance(eng::SceneObject& unit, const WaveData& waves, glm::vec3 inside) {
  auto* entrance = unit.AddComponent<RingEntrance>();
  const float side = inside.x > 0 ? 1.0f : -1.0f;
  entrance->inside = inside;
  entrance->outside = {side * (ArenaBuilder::kRingHalfX + kOutsideRopes), kFloorY, inside.z};
  entrance->duration = waves.entranceSeconds;
  entrance->clearance = waves.entranceClearance;
  entrance->depthRoom = kDepthSpread;
  // It lands clear of the ring's posts and of the crate in the corner.
  entrance->blockingMask = eng::LayerMask::GetMask("Environment", "DestroyableObject");
  if (auto* capsule = unit.GetComponent<eng::CapsuleCollider>()) {
    entrance->bodyRadius = capsule->radius();
    entrance->bodyHeight = capsule->height();
  }
  return entrance;
}

struct Walker {
  eng::SceneObject* unit;
  RingEntrance* entrance;
  FighterLook look;
  int wave;
};

// Each opponent's figure for the walk to the ring, hidden on the stage until
// its turn. Made after every opponent, so the fight's own objects keep their
// order; it has no body, so the physics never meets it.
void AddStandIns(eng::Scene& scene, const std::vector<Walker>& walkers, EnemyWaveSystem& sequencer,
                 const std::shared_ptr<const eng::AnimatorController>& controller) {
  const EntranceData data = EntranceData::Load();
  eng::SceneObject* o = scene.CreateObject("RampEntrances");
  auto* staging = o->AddComponent<RampEntrances>();
  staging->Follow(sequencer);
  staging->data = data;
  for (const Walker& w : walkers) {
    eng::SceneObject* standIn = scene.CreateObject(w.unit->name + "Walk", &o->transform());
    FighterFigure::Build(*standIn, w.look);
    auto* animator = standIn->AddComponent<eng::Animator>();
    animator->controller = controller;
    auto* walk = standIn->AddComponent<EntranceWalk>();
    walk->path = data.PathTo({w.entrance->outside.x, w.entrance->outside.y, w.entrance->inside.z});
    walk->entrance = w.entrance;
    walk->animator = animator;
    standIn->SetActive(false);
    w.entrance->standIn = standIn;
    for (const RampEntrances::Entrant& e : staging->entrants) {
      if (e.wave == w.wave && w.wave > 0) walk->before.push_back(e.walk);
    }
    staging->entrants.push_back({w.unit, walk, w.wave});
  }
}

eng::BoxCollider* AddArea(eng::Scene& scene, const WaveData::Wave& wave,
                          EnemyWaveSystem& sequencer) {
  eng::SceneObject* o = scene.CreateObject(wave.WaveName + "Area");
  o->transform().SetPosition(wave.area->centre);
  auto* box = o->AddComponent<eng::BoxCollider>();
  box->SetSize(wave.area->size);
  box->SetIsTrigger(true);
  o->AddComponent<AreaColliderTrigger>()->EnemyWaveSystem = &sequencer;
  o->SetActive(false);  // the sequencer opens it when its wave comes
  return box;
}

void AddWaves(eng::Scene& scene, const WaveData& waves) {
  const OpponentData base = OpponentData::Load();
  OpponentData armed = base;
  if (!waves.attacks.empty()) armed.attacks = AttacksOf(base, waves.attacks);
  auto controller = OpponentAnimatorController::Build(base);
  eng::SceneObject* o = scene.CreateObject("EnemyWaveSystem");
  o->tag = "EnemyWaveSystem";
  auto* sequencer = o->AddComponent<EnemyWaveSystem>();
  sequencer->MaxAttackers = waves.MaxAttackers;
  sequencer->activateSlowMotionOnLastHit = waves.activateSlowMotionOnLastHit;
  sequencer->effectDuration = waves.effectDuration;
  std::vector<Walker> walkers;
  for (const WaveData::Wave& w : waves.waves) {
    EnemyWave wave;
    wave.WaveName = w.WaveName;
    if (w.area) wave.AreaCollider = AddArea(scene, w, *sequencer);
    const OpponentData data = TunedFor(armed, w);
    // Looks run through the palette from a random start, so that the
    // opponents of a wave tell apart.
    const int first =
        data.palette.empty() ? 0 : eng::Random::Range(0, static_cast<int>(data.palette.size()));
    for (int i = 0; i < w.opponents; ++i) {
      const FighterLook look = LookOf(data, first + i);
      eng::SceneObject* unit = OpponentTemplate::Spawn(scene, data, controller, PlaceOf(w, i), look);
      // Facing the middle of the ring, where the player is.
      unit->transform().SetRotation(eng::Rotation::Euler(0, w.enterX > 0 ? 0 : 180, 0));
      unit->name = w.WaveName + std::to_string(i + 1);
      unit->AddComponent<PortraitSitter>()->look = look;
      RingEntrance* entrance = AddEntrance(*unit, waves, PlaceOf(w, i));
      walkers.push_back(
          {unit, entrance, look, static_cast<int>(sequencer->EnemyWaves.size())});
      // Named now rather than on its first frame: its health announces it on
      // that same frame, before the AI would have drawn the name for the bar.
      auto* ai = unit->GetComponent<EnemyAI>();
      ai->enemyName = ai->GetRandomName();
      ai->pickARandomName = false;
      wave.EnemyList.emplace_back(unit);
    }
    sequencer->EnemyWaves.push_back(std::move(wave));
  }
  AddStandIns(scene, walkers, *sequencer, controller);
}

// A knife, a bat and a ball by the ropes, a medkit and a crate in the corners.
void AddProps() {
  struct Prop {
    const eng::SceneTemplate* templ;
    glm::vec3 position;
    float turn;
  };
  const Prop props[] = {{PropTemplates::KnifePickup(), {-1.0f, 0.02f, 1.8f}, 30},
                        {PropTemplates::BatPickup(), {2.6f, 0.06f, -1.7f}, -20},
                        {PropTemplates::BallPickup(), {0.2f, 0.12f, -1.9f}, 0},
                        {PropTemplates::HealthPickup(), {3.3f, 0, 1.8f}, 15},
                        {PropTemplates::Crate(), {3.3f, 0, -1.9f}, 10}};
  for (const Prop& p : props) {
    eng::Instantiate(p.templ, p.position, eng::Rotation::Euler(0, p.turn, 0));
  }
}

}  // namespace

void WaveArenaScene::Build(eng::Scene& scene, const WaveData& waves) {
  AddLevelInit(scene);
  auto* control = scene.CreateObject("GamePlayScript")->AddComponent<Gameplayscript>();
  AddRing(scene);
  SoundManagerScript* sounds = AddSoundManager(scene);
  AddGameCamera(*control);
  AddUi(scene, *control, sounds);
  AddPlayerSpawn(scene, *control);
  if (GameConstants::mode == 1) {
    VersusRing::Build(scene, *control);
  } else if (GameConstants::mode == 2) {
    PracticeCorner::Build(scene, *control);
  } else {
    AddWaves(scene, waves);
  }
  AddRingOuts(scene, *control);
  AddProps();
}

void WaveArenaScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    // Only a career match fights a row of the level table: the other modes
    // arrive with whatever levelNo the menus left (0 after the main menu).
    const int level = GameConstants::mode == 0 ? GameConstants::levelNo : 1;
    Build(scene, CareerLevels::Load().Level(level));
  });
}

}  // namespace game
