/*
 * Builds a full match scene for tests of the match controller and runs it in frames that hold one
 * physics step each. A test sets its choices in GameConstants, calls LoadMatch, then steps with
 * PhysicsStep or StepTo and looks at the scene through control and the other members. Those
 * members are filled by the Build functions during the load, so they are of no use before
 * LoadMatch. The controller is created first because the builders write their objects into its
 * fields. Several game classes keep static state, which TearDown clears so that it does not reach
 * the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ScreenFade.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/CheatPartner.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/match/Gameplayscript.h"
#include "game/match/MatchSceneFixture.h"
#include "game/match/PlayerSpawnPoint.h"
#include "game/match/RewardedAds.h"
#include "game/state/GameConstants.h"

namespace game_testing {

// A rewarded-video service whose answer the test sets.
class FakeRewardedAds : public game::RewardedAds {
 public:
  bool loaded = false;
  // Counts both kinds of request, with and without a reward callback.
  int shows = 0;
  bool IsRewardedVideoLoaded() const override { return loaded; }
  void ShowRewardedVideo() override { ++shows; }
  // The callback is kept and not run. A test plays the end of the video by calling reward itself,
  // and can check the state before that. A second request replaces the callback of the first.
  void ShowRewardedVideoFor(std::function<void()> reward) override {
    ++shows;
    // The parameter hides the member of the same name, hence this->.
    this->reward = std::move(reward);
  }
  std::function<void()> reward;
};

// The game scene as the controller sees it: every HUD group, dialog, intro
// figure, the three ring opponents as enemy units and both tag partners,
// wired as the scene wires them. The objects the scene shows at start are
// active; the rest are hidden.
class ControllerFixture : public MatchSceneFixture {
 protected:
  static constexpr int kFighters = 4;
  // The scene holds three opponents but four fighters, so an opponent number of 4 has no entry in
  // the rows while a fighter number of 4 has one.
  static constexpr int kOpponents = 3;
  static constexpr int kLevels = 10;
  static constexpr float kPhysicsStep = 0.02f;

  void SetUp() override {
    MatchSceneFixture::SetUp();
    // Has to be in place before a scene loads, so that game code asking for the current service
    // reaches this fake.
    game::RewardedAds::SetCurrent(&ads);
    eng::SceneManager::Register("Game", [](eng::Scene&) {});
    eng::SceneManager::Register("MainMenu", [](eng::Scene&) {});
  }
  void TearDown() override {
    game::RewardedAds::Withdraw(&ads);
    // The list and the two pointers below are static and outlive the scene. Left alone they would
    // still refer to this test's objects when the next test starts.
    game::EnemyManager::enemyList.clear();
    game::CheatPartner::inflictorOfPlayer = nullptr;
    game::EnemyCheatPartner::InflictorPlayer = nullptr;
    MatchSceneFixture::TearDown();
  }

  // Loads the scene for `mode` and runs its first frame.
  void LoadMatch(int mode) {
    // The mode is set before the load because the controller does its set-up in the first frame,
    // which runs at the end of this function. Other choices, such as onevsoneobject and carNo,
    // must be set by the test before it calls LoadMatch.
    game::GameConstants::mode = mode;
    Load([this](eng::Scene& s) { Build(s); });
    Step(1, kPhysicsStep);
  }

  // One frame holding exactly one physics step.
  void PhysicsStep() { Step(1, kPhysicsStep); }
  // Adding 0.02 again and again can end a hair below the target, and the margin of 1e-6 keeps that
  // from costing an extra frame. A target already passed runs no frame.
  void StepTo(double gameTime) {
    while (eng::Time::time < gameTime - 1e-6) Step(1, kPhysicsStep);
  }

  // Reads the object's own flag, so a hidden parent does not count. An empty reference counts as
  // not shown.
  static bool shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeSelf(); }
  game::HealthSystem* healthOf(const eng::Ref<eng::SceneObject>& o) {
    return o->GetComponent<game::HealthSystem>();
  }
  game::EnemyAI* aiOf(const eng::Ref<eng::SceneObject>& o) {
    return o->GetComponent<game::EnemyAI>();
  }
  // The ring opponent picked by onevsoneobject, a number from 1 to 3. There is no range check, so
  // a test that uses another number must not call this.
  eng::SceneObject* opponent() { return control->enemy1VS1Players[index(onevsone())].get(); }

  FakeRewardedAds ads;
  game::Gameplayscript* control = nullptr;
  game::SoundManagerScript* sounds = nullptr;
  eng::Ref<eng::SceneObject> player;
  eng::Ref<eng::SceneObject> playerPartner;
  eng::Ref<eng::SceneObject> playerPartnerHome;
  eng::Ref<eng::SceneObject> enemyPartnerHome;
  eng::Ref<eng::SceneObject> joystick;
  eng::Ref<eng::Animation> banner;

 private:
  static int onevsone() { return game::GameConstants::onevsoneobject; }
  // Game numbers start at 1 and rows at 0. A number of 0 would turn into a huge index.
  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }

  eng::SceneObject* Object(eng::Scene& s, const std::string& name, bool active,
                           eng::SceneObject* parent = nullptr) {
    eng::SceneObject* o = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    // Set before the object is returned, so components that callers add to a hidden object are
    // added while it is inactive.
    o->SetActive(active);
    return o;
  }
  std::vector<eng::Ref<eng::SceneObject>> Row(eng::Scene& s, const std::string& name, int count) {
    std::vector<eng::Ref<eng::SceneObject>> row;
    // Names count from 1 like the game's own numbers: "Portrait1" is element 0 of its row. The
    // whole row starts hidden.
    for (int i = 1; i <= count; ++i) row.emplace_back(Object(s, name + std::to_string(i), false));
    return row;
  }
  // Intro figures, each with an animator that knows every move of the intro.
  std::vector<eng::Ref<eng::SceneObject>> Figures(eng::Scene& s, const std::string& name,
                                                  int count) {
    // One controller serves the whole row and declares the names of the moves. Whether a move is
    // on is asked of each figure's own animator.
    auto controller = std::make_shared<eng::AnimatorController>();
    for (const char* move : {"HandMove", "VictoryMove", "JumpRotation", "Moves", "MMA_KICK"}) {
      controller->AddBool(move);
    }
    std::vector<eng::Ref<eng::SceneObject>> row = Row(s, name, count);
    for (auto& figure : row) figure->AddComponent<eng::Animator>()->controller = controller;
    return row;
  }
  eng::SceneObject* Unit(eng::Scene& s, const std::string& name, const char* tag, int hp,
                         bool active) {
    eng::SceneObject* o = Object(s, name, active);
    o->tag = tag;
    auto* health = o->AddComponent<game::HealthSystem>();
    // Both values are set, so the unit starts at full health.
    health->MaxHp = health->CurrentHp = hp;
    return o;
  }
  eng::SceneObject* EnemyUnit(eng::Scene& s, const std::string& name, bool active) {
    eng::SceneObject* o = Unit(s, name, "Enemy", 100, active);
    o->layer = eng::LayerMask::NameToLayer("Enemy");
    auto* ai = o->AddComponent<game::EnemyAI>();
    ai->enableAI = true;
    // Keeps the AI's settings fixed, so that a test gives the same result on each run.
    ai->randomizeValues = false;
    return o;
  }

  void BuildSounds(eng::Scene& s) {
    eng::SceneObject* o = s.CreateObject("Sound Manger");
    o->AddComponent<eng::AudioSource>();
    sounds = o->AddComponent<game::SoundManagerScript>();
    sounds->buttonClick_Clip = MakeClip("click", 0.05f);
    sounds->fight = MakeClip("fight");
    sounds->levelcomplete = MakeClip("levelcomplete");
    sounds->levelfailed = MakeClip("levelfailed");
    // The bell has an object and a source of its own, so its playbacks can be traced under
    // "RingBell", apart from those of the sound manager.
    auto* bell = Object(s, "RingBell", true, o)->AddComponent<eng::AudioSource>();
    bell->clip = MakeClip("bell");
    sounds->ringBell = bell;
  }

  void BuildPlayer(eng::Scene& s) {
    player = Unit(s, "Player", "Player", 100, true);
    player->layer = eng::LayerMask::NameToLayer("Player");
    auto* spawn = s.CreateObject("PlayerSpawnPoint")->AddComponent<game::PlayerSpawnPoint>();
    spawn->player = player;
    // The controller is given the spawn point, and reaches the fighter through the spawn point's
    // player field.
    control->currentplayer = spawn;
  }

  void BuildOneVersusOne(eng::Scene& s) {
    control->OneVSOne = Object(s, "OneVSOne", false);
    control->oneVSoneObjects = Row(s, "OneVSOneGroup", kOpponents);
    for (int i = 1; i <= kOpponents; ++i) {
      // The ring opponents start active, unlike the groups in the row above, so a test can see the
      // intro take its opponent away and bring it back.
      control->enemy1VS1Players.emplace_back(EnemyUnit(s, "Opponent" + std::to_string(i), true));
    }
    control->helpButton = Object(s, "HelpButton", true);
    joystick = Object(s, "Joystick", true);

    playerPartnerHome = Object(s, "PlayerPartnerHome", true);
    // The two partner homes lie on opposite sides, at x = 6 and x = -6, so a partner sent to the
    // wrong home is easy to tell.
    playerPartnerHome->transform().SetPosition({6.0f, 0.0f, 0.0f});
    // The player's partner is built with the enemy helper too, so it carries the "Enemy" tag and
    // layer and an EnemyAI. It starts hidden, while the enemy's partner starts active.
    playerPartner = EnemyUnit(s, "PlayerPartner", false);
    auto* helper = playerPartner->AddComponent<game::CheatPartner>();
    helper->helpButton = control->helpButton;
    helper->returnGameObject = playerPartnerHome;
    helper->joystick = joystick;

    enemyPartnerHome = Object(s, "EnemyPartnerHome", true);
    enemyPartnerHome->transform().SetPosition({-6.0f, 0.0f, 0.0f});
    eng::SceneObject* enemyPartner = EnemyUnit(s, "EnemyPartner", true);
    auto* rival = enemyPartner->AddComponent<game::EnemyCheatPartner>();
    rival->returnObject = enemyPartnerHome;
    rival->joystick = joystick;
    rival->gamePlayScript = control;
    control->enemyCheatPartner = enemyPartner;

    control->cutSceneObject = Object(s, "CutScene", true);
    control->cutsceneCamera = Object(s, "CutsceneCamera", false);
    control->cutsceneEnemyArray = Figures(s, "OpponentFigure", kOpponents);
    control->cutscenePlayerArray = Figures(s, "FighterFigure", kFighters);
  }

  void BuildHud(eng::Scene& s) {
    control->ui = Object(s, "HUD", true);
    control->timeDialogue = Object(s, "TimeDialogue", false);
    control->remainigPlayersDialogue = Object(s, "RemainingDialogue", false);
    control->playerPotraits = Row(s, "Portrait", kFighters);
    control->objective_UI = Object(s, "ObjectiveDialog", true);
    control->objective_Text = Object(s, "ObjectiveText", true)->AddComponent<eng::Text>();
    control->levelsobjective = Row(s, "ObjectivePicture", kLevels);
    control->pauseDialog_UI = Object(s, "PauseDialog", true);
    control->UserCanvas = Object(s, "UserCanvas", true);
    control->loadingimages = Object(s, "Loading", true);
    control->RewardedvideoDialogue = Object(s, "RewardedVideoDialog", false);
    control->practiceModeObject = Object(s, "PracticeMode", false);
    control->gameCamera = Object(s, "GameCamera", true);

    eng::SceneObject* fight = Object(s, "FightBanner", false);
    banner = fight->AddComponent<eng::Animation>();
    banner->AddClip(std::make_shared<eng::AnimationClip>("FightButtonAnimation2", 0.5f));
    // The banner's half-second clip must wait until it is told to play.
    banner->playAutomatically = false;
    control->fight = fight;

    eng::SceneObject* fader = Object(s, "Fader", true);
    // Starts as opaque black. An intro that ends properly leaves it fully transparent.
    fader->AddComponent<eng::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    fader->AddComponent<eng::ScreenFade>();
    control->fader = fader;
  }

  void Build(eng::Scene& s) {
    // Comes before the builders below, which write through control. The sounds follow at once,
    // because the controller's reference to them is copied from the sounds member.
    control = s.CreateObject("GamePlayScript")->AddComponent<game::Gameplayscript>();
    BuildSounds(s);
    control->soundManager_Script = sounds;
    BuildHud(s);
    BuildPlayer(s);
    BuildOneVersusOne(s);
  }
};

}  // namespace game_testing
