/*
 * Plays career matches through timed scripts of taps, presses and test commands, then checks the
 * state dumps the scripts asked for, the saved file and the scene objects left after the run. A
 * test sets progress and constants, builds its options with Match, hands them to Run and reads
 * Dumps in script order. Commands registered in the shared script table reach into the running
 * scene, either to change it or to copy out a value that a later step would replace. Script times
 * go on while the game's own clock stands, which the pause and objective tests rely on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/TempPath.h"
#include "game/audio/AudioPlayer.h"
#include "game/content/FighterRoster.h"
#include "game/content/LevelCompleteScreen.h"
#include "game/content/MatchPictures.h"
#include "game/content/RankBadgeArt.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/input/InputManager.h"
#include "game/match/Gameoverscript.h"
#include "game/match/LevelInit.h"
#include "game/match/PlayerSpawnPoint.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

// A whole career match in the real "Game" scene with the saved progress in a
// file: "strong" makes every blow of the player's chains lethal, "weaken"
// leaves the player 5 points.
class CareerMatchRun : public FrontendRun {
 protected:
  // The constants and the enemy list are static and outlive a run, so they are cleared here and
  // again in TearDown; otherwise one test's match would leak into the next. Tests change the
  // constants after this point, never before it.
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    game::GameConstants::mode = 0;
    // The commands look up the player and the waves when the script calls them, not here: no scene
    // is loaded yet, and a restart inside a run replaces the objects.
    auto& table = eng::ScriptCommandTable::Game();
    const auto noArgs = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("strong", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* combat = eng::SceneObject::FindWithTag("Player")->GetComponent<game::PlayerCombat>();
      // Changes the records the running player already holds. The jump kick and the ground moves
      // are not in these two chains, so a script that relies on lethal blows should press PUNCH or
      // KICK.
      for (auto* chain : {&combat->PunchCombo, &combat->KickCombo}) {
        for (auto& record : *chain) record->damage = 1000;
      }
    });
    table.Register("weaken", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>()->CurrentHp = 5;
    });
    // Low enough for the video's offer, enough to stand a few blows.
    table.Register("hurt", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>()->CurrentHp = 20;
    });
    // What beating the last wave starts.
    table.Register("win", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      // Goes straight to the end of the level without fighting the waves, so a test of the result
      // screen can win half a second into its script.
      auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
      waves->DisableAllEnemies();
      waves->StartRoutine("LevelComplete", waves->LevelComplete());
    });
  }
  void TearDown() override {
    // The table is shared by the whole process. A command added in SetUp needs its name here too.
    for (const char* command : {"strong", "weaken", "hurt", "win"}) {
      eng::ScriptCommandTable::Game().Unregister(command);
    }
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }

  // Sets the level at once, while the options are being built, so the latest call decides which
  // level the next Run plays. The fighter is left as it is: a test that wants another one sets
  // carNo itself.
  eng::HostOptions Match(int levelNo, std::string script) {
    game::GameConstants::levelNo = levelNo;
    eng::HostOptions o = Headless(script);
    o.firstScene = "Game";
    return o;
  }

  // Levels count from 1 and the table from 0: level 3 reads element 2. A level below 1 has no
  // entry.
  static std::string Objective(int levelNo) {
    return game::LevelConstants::levelObjective[static_cast<std::size_t>(levelNo - 1)];
  }
  static std::string TextOf(const char* name) {
    eng::SceneObject* o = eng::SceneObject::Find(name);
    return o ? o->GetComponent<eng::Text>()->text : std::string("<none>");
  }
};

// Punches through both waves: the first as its opponents walk up, then a walk
// toward the ramp into the second wave's area.
std::string WinningScript(const std::string& after) {
  // The command "strong" runs at 0.5, before the first punch at 1.0, so no blow lands with
  // ordinary damage. The first loop presses PUNCH 53 times, from 1.0 to 27.0. The walk lasts from
  // 28.1 to 29.9, and the second loop adds 19 presses from 30.5 to 39.5. Lines passed in "after"
  // should start later than that.
  std::string text = "at 0.2 tap ObjectiveOkButton\nat 0.5 strong\n";
  for (double t = 1.0; t < 27.5; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  text += "at 28.1 stick 1 0 for 1.8\n";
  for (double t = 30.5; t < 40; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  return text + after;
}

TEST_F(CareerMatchRun, AWonLevelPaysUnlocksAndLeadsToTheNext) {
  // With "rateus" at 3 a win brings no rating prompt, so the result buttons are there to be
  // tapped.
  Preset({{"cash", 1000}, {"unlocklevel", 3}, {"rateus", 3}});
  // Read while the first dialog is up, because by the end of the run the same object shows the
  // next level's objective.
  std::string objective;
  eng::ScriptCommandTable::Game().Register(
      "read-objective", [](const std::vector<std::string>&) { return std::string(); },
      [&objective](const eng::ScriptCommand&, eng::ScriptRunner&) {
        objective = TextOf("ObjectiveDialogMessage");
      });
  const int code = Run(Match(3, "at 0.1 dump-state\nat 0.15 read-objective\n" +
                                    WinningScript("at 45 dump-state\nat 45.2 tap NextButton\n"
                                                  "at 48 dump-state\nat 48.1 quit\n")));
  // Unregistered before the first ASSERT, which would leave the function early: the command holds
  // a reference to a local string and must not stay in the table after it is gone. The other tests
  // that register a capturing command keep the same order.
  eng::ScriptCommandTable::Game().Unregister("read-objective");
  ASSERT_EQ(code, 0);
  EXPECT_EQ(objective, Objective(3));
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["buttons"], json::array({"ObjectiveOkButton"})) << "the dialog covers the fight";

  EXPECT_EQ(d[1]["screens"], json::array({"LevelComplete"}));
  EXPECT_EQ(d[1]["buttons"], json::array({"NextButton", "RestartButton", "MenuButton"}));
  // The number has already moved on when the result shows, before NEXT is tapped: level 3 was won
  // and 4 is stored.
  EXPECT_EQ(d[1]["GameConstants"]["levelNo"], 4);
  // Winning level 3 adds 1500 to the preset 1000. The saved file is compared as well, to show that
  // the reward was written and not just held in memory.
  EXPECT_EQ(d[1]["prefs"]["cash"], 2500);
  EXPECT_EQ(SavedFile()["unlocklevel"], 4);
  EXPECT_EQ(SavedFile()["cash"], 2500);

  EXPECT_EQ(d[2]["scene"], "Game");
  EXPECT_EQ(d[2]["GameConstants"]["levelNo"], 4);
  EXPECT_EQ(TextOf("ObjectiveDialogMessage"), Objective(4)) << "the next level's objective";
}

TEST_F(CareerMatchRun, ALostLevelRestartsTheSameLevel) {
  std::string failedReward;
  eng::ScriptCommandTable::Game().Register(
      "read-reward", [](const std::vector<std::string>&) { return std::string(); },
      [&failedReward](const eng::ScriptCommand&, eng::ScriptRunner&) {
        failedReward = TextOf("FailedRewardText");
      });
  // With 5 points left and no button pressed, the opponents end the match by themselves. The video
  // offer has to be refused first, as it stops the game while it is up. The reward is read at
  // 12.1, before RETRY at 12.2 reloads the scene.
  const int code = Run(Match(5,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 weaken\n"
                             "at 2.5 tap VideoNoButton\n"
                             "at 12 dump-state\nat 12.1 read-reward\nat 12.2 tap RetryButton\n"
                             "at 15 dump-state\nat 15.1 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("read-reward");
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["GameConstants"]["levelFailed"], true);
  EXPECT_EQ(d[0]["screens"], json::array({"GameOver"}));
  EXPECT_EQ(d[0]["buttons"], json::array({"RetryButton", "FailedMenuButton"}));
  EXPECT_EQ(failedReward, "0");
  EXPECT_EQ(d[1]["scene"], "Game");
  EXPECT_EQ(d[1]["GameConstants"]["levelNo"], 5);
  // The failed flag is a static constant, so the retry has to clear it; reloading the scene alone
  // would not.
  EXPECT_EQ(d[1]["GameConstants"]["levelFailed"], false);
  EXPECT_EQ(TextOf("ObjectiveDialogMessage"), Objective(5));
}

// The pause dialog takes the screen and the controls; resuming gives them back.
TEST_F(CareerMatchRun, PauseCoversTheFightUntilResumed) {
  // The first dump falls inside the pause, 0.5 s after the tap, and the second 0.4 s after the
  // resume.
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 1 tap PauseButton\n"
                             "at 1.5 dump-state\nat 1.6 tap ResumeButton\n"
                             "at 2 dump-state\nat 2.1 quit\n"));
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["buttons"],
            json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"}));
  EXPECT_EQ(d[0]["GameConstants"]["isGamePause"], true);
  EXPECT_EQ(d[1]["GameConstants"]["isGamePause"], false);
  // Looks for two of the fight's buttons by name instead of comparing the whole list, since other
  // controls are back on the screen with them.
  const json& after = d[1]["buttons"];
  EXPECT_NE(std::find(after.begin(), after.end(), "PauseButton"), after.end()) << after;
  EXPECT_NE(std::find(after.begin(), after.end(), "PunchButton"), after.end()) << after;
}

// Tries prefix1 up to prefix<count>, so the result is in number order. An object that is not found
// is left out just like one that is switched off. It asks for the object's own switch, not its
// parents', so a closed dialog around it makes no difference.
std::vector<std::string> ActiveAmong(const std::string& prefix, int count) {
  std::vector<std::string> active;
  for (int i = 1; i <= count; ++i) {
    eng::SceneObject* o = eng::SceneObject::Find(prefix + std::to_string(i));
    if (o && o->activeSelf()) active.push_back(o->name);
  }
  return active;
}

// Gives a null value when the dump has no unit of that name. Asking that for "hp" gives null
// again, which is not equal to 100, so a missing player fails the comparison instead of throwing.
json Unit(const json& dump, const std::string& name) {
  for (const auto& u : dump["units"]) {
    if (u["name"] == name) return u;
  }
  return nullptr;
}

bool Has(const json& list, const char* name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The fight's services: the effects player exists only with the sound on, and
// what the scene holds itself is never made twice.
class CareerServices : public CareerMatchRun, public ::testing::WithParamInterface<bool> {};

TEST_P(CareerServices, EffectsPlayerOnlyWithTheSoundOnAndNoServiceTwice) {
  const bool sound = GetParam();
  // Set after SetUp has reset the constants and before the run, because the scene decides on the
  // effects player while it starts. The flag goes back to true before the first check, so a
  // failing test does not leave the sound off.
  game::GameConstants::isGameSound = sound;
  const int code = Run(Match(1, "at 0.5 quit\n"));
  game::GameConstants::isGameSound = true;
  ASSERT_EQ(code, 0);
  EXPECT_EQ(eng::FindObjectsOfType<game::AudioPlayer>(true).size(), sound ? 1u : 0u);
  auto* init = eng::FindObjectOfType<game::LevelInit>(true);
  ASSERT_NE(init, nullptr);
  // The scene's own reference has to agree with the search above: set with the sound on, empty
  // with it off.
  EXPECT_EQ(static_cast<bool>(init->audioplayer), sound);
  EXPECT_EQ(eng::FindObjectsOfType<game::InputManager>(true).size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<game::UIManager>(true).size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<game::CameraFollow>(true).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sound, CareerServices, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "on" : "off"; });

struct Pick {
  int carNo;
  int levelNo;
};

// carNo picks the spawn point's element carNo - 1: that fighter's colours,
// signature move and portrait, at full health; the level shows its own picture.
class CareerFighterPick : public CareerMatchRun, public ::testing::WithParamInterface<Pick> {};

// For Pick{3, 7} the index is 2, so the test expects Player[2], named "PlayerFighter3", with
// "PlayerPortrait3" and "ObjectivePicture7" as the pictures that are switched on.
TEST_P(CareerFighterPick, TheChosenFighterEntersWithItsLookMoveAndPortrait) {
  const Pick pick = GetParam();
  game::GameConstants::carNo = pick.carNo;
  ASSERT_EQ(Run(Match(pick.levelNo, "at 0.3 dump-state\nat 0.4 quit\n")), 0);
  const std::size_t index = static_cast<std::size_t>(pick.carNo - 1);
  auto* spawn = eng::FindObjectOfType<game::PlayerSpawnPoint>();
  ASSERT_NE(spawn, nullptr);
  // Checked before Player[index] is read, which keeps the index in range for fighters 1 to 4.
  ASSERT_EQ(spawn->Player.size(), 4u);
  EXPECT_EQ(spawn->defaultPlayerPrefab, spawn->Player[index]);
  EXPECT_EQ(spawn->defaultPlayerPrefab->name, "PlayerFighter" + std::to_string(pick.carNo));
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  // The tagged object and the spawn point's own reference must be one and the same; a second
  // player in the scene could pass the other checks.
  EXPECT_EQ(spawn->player.get(), player);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(Unit(d[0], "Player")["hp"], 100);
  EXPECT_EQ(Unit(d[0], "Player")["maxHp"], 100);

  const game::FighterRoster::Fighter& fighter = game::FighterRoster::Shipped().fighters[index];
  int inTrunks = 0;
  // The body wears its colours in its vertices.
  for (auto* r : player->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    // A renderer without a mesh has no vertices to count. For the others the alpha is dropped and
    // each channel may differ by 0.001, so rounding in the stored colours does not matter.
    if (!r->mesh) continue;
    for (const glm::vec4& c : r->mesh->colors) {
      inTrunks += glm::all(glm::epsilonEqual(glm::vec3(c), glm::vec3(fighter.look.primary), 1e-3f));
    }
  }
  EXPECT_GT(inTrunks, 0) << "the fighter's own colours";
  ASSERT_TRUE(fighter.signature);
  auto* combat = player->GetComponent<game::PlayerCombat>();
  // The signature may be any of the player's moves, so both chains and the three single moves are
  // put in one list and searched by animation trigger. The list shares the records with the
  // player, so the damage compared below is the one used in the match.
  std::vector<std::shared_ptr<game::DamageObject>> moves = combat->PunchCombo;
  moves.insert(moves.end(), combat->KickCombo.begin(), combat->KickCombo.end());
  for (const auto& m : {combat->JumpKickData, combat->GroundPunchData, combat->GroundKickData}) {
    moves.push_back(m);
  }
  const auto signature = std::find_if(moves.begin(), moves.end(), [&fighter](const auto& m) {
    // A move slot may be empty, hence the test for null before the trigger is read.
    return m && m->animTrigger == fighter.signature->move;
  });
  ASSERT_NE(signature, moves.end()) << fighter.signature->move;
  EXPECT_EQ((*signature)->damage, fighter.signature->damage);
  EXPECT_TRUE((*signature)->slowMotionEffect);

  EXPECT_EQ(ActiveAmong("PlayerPortrait", 4),
            std::vector<std::string>{"PlayerPortrait" + std::to_string(pick.carNo)});
  EXPECT_EQ(ActiveAmong("ObjectivePicture", 10),
            std::vector<std::string>{"ObjectivePicture" + std::to_string(pick.levelNo)});
}

// Four runs cover the four fighters and, by pairing them differently, levels 1, 3, 7 and 10.
INSTANTIATE_TEST_SUITE_P(Roster, CareerFighterPick,
                         ::testing::Values(Pick{1, 3}, Pick{2, 1}, Pick{3, 7}, Pick{4, 10}),
                         [](const auto& info) {
                           return "fighter" + std::to_string(info.param.carNo);
                         });

// The pause holds the whole match: the banner's wait after the objective
// and the countdown to the next entrance both go on only after resuming.
TEST_F(CareerMatchRun, PauseHoldsTheBannerAndTheCountdown) {
  struct Sample {
    bool banner;
    std::string countdown;
  };
  // The samples are taken at 0.6, 2.5, 3.9, 6 and 7.5. The first is already inside the pause and
  // serves as the value that must not change.
  std::vector<Sample> samples;
  eng::ScriptCommandTable::Game().Register(
      "sample", [](const std::vector<std::string>&) { return std::string(); },
      [&samples](const eng::ScriptCommand&, eng::ScriptRunner&) {
        auto* banner = eng::SceneObject::Find("FightBanner");
        samples.push_back(
            {banner && banner->GetComponent<eng::Animation>()->isPlaying(), TextOf("Timer")});
      });
  // Unpaused, the banner would play from 2.2 s to 3 s.
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 tap PauseButton\n"
                             "at 0.6 sample\nat 2.5 sample\nat 3.9 sample\n"
                             "at 4 tap ResumeButton\nat 6 sample\nat 7.5 sample\nat 7.6 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("sample");
  ASSERT_EQ(code, 0);
  ASSERT_EQ(samples.size(), 5u);
  EXPECT_FALSE(samples[1].banner) << "held by the pause";
  EXPECT_EQ(samples[1].countdown, samples[0].countdown);
  EXPECT_EQ(samples[2].countdown, samples[0].countdown);
  EXPECT_TRUE(samples[3].banner) << "2 s of match time after the objective";
  // By the last sample about 3.8 s of match time have passed, against 0.3 s at the first, so the
  // count has to show another number.
  EXPECT_NE(samples[4].countdown, samples[0].countdown);
}

// "FIGHT!" pops up 2 s after the objective's OK, at full size long enough to
// read, and is off the fighters again within about a second.
TEST_F(CareerMatchRun, TheFightBannerIsBriefAndOnlyDrawnWhileItPlays) {
  std::vector<std::pair<double, float>> sizes;  // game time, drawn scale (0 when hidden)
  eng::ScriptCommandTable::Game().Register(
      "sample", [](const std::vector<std::string>&) { return std::string(); },
      [&sizes](const eng::ScriptCommand&, eng::ScriptRunner&) {
        auto* banner = eng::SceneObject::Find("FightBanner");
        // Takes the smaller of the two scales, so a banner squeezed flat in one direction counts
        // as small. An object that is off, or inside a parent that is off, counts as 0.
        const float scale = banner && banner->activeInHierarchy()
                                ? std::min(banner->transform().localScale().x,
                                           banner->transform().localScale().y)
                                : 0.0f;
        sizes.emplace_back(eng::Time::time, scale);
      });
  std::string script = "at 0.2 tap ObjectiveOkButton\n";
  // One hundred samples, from 0.25 to 5.20, end before the quit at 5.4. Two decimals keep the
  // sum's rounding error out of the script text.
  for (int i = 0; i < 100; ++i) script += fmt::format("at {:.2f} sample\n", 0.25 + i * 0.05);
  const int code = Run(Match(1, script + "at 5.4 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("sample");
  ASSERT_EQ(code, 0);
  double drawn = 0.0, full = 0.0, first = -1.0;
  // A sample stands for 0.05 s, so at most 22 samples may show the banner and at least 10 must
  // show it at full size. The first time starts at -1 and stays there if nothing is ever drawn,
  // which fails the check below.
  for (const auto& [time, scale] : sizes) {
    if (scale > 0.05f) {
      drawn += 0.05;
      if (first < 0.0) first = time;
    }
    if (scale > 0.95f) full += 0.05;
  }
  // Game time stands behind the objective, so it counts from the OK.
  EXPECT_GE(first, 1.95) << "nothing drawn while it waits for its cue";
  EXPECT_LE(drawn, 1.1) << "seconds over the fighters";
  EXPECT_GE(full, 0.5) << "seconds at full size, to be read";
  EXPECT_EQ(TextOf("FightBannerText"), "FIGHT!");
}

// Low on health, the player is offered a video once a match: watching it
// plays the sponsor card for five seconds and gives 70 health; the same match
// never asks again, a fresh one does.
TEST_F(CareerMatchRun, TheVideoOfferComesOncePerMatchAndHeals) {
  bool cardShown = false;
  eng::ScriptCommandTable::Game().Register(
      "read-card", [](const std::vector<std::string>&) { return std::string(); },
      [&cardShown](const eng::ScriptCommand&, eng::ScriptRunner&) {
        eng::SceneObject* card = eng::SceneObject::Find("SponsorCard");
        cardShown = card && card->activeInHierarchy();
      });
  // YES at 2.6 starts five seconds of card, seen at 5 and over by the dump at 7.7. The second
  // "hurt" at 9 has three seconds to bring an offer and must not. The restart from the pause
  // dialog then begins a new match in the same run, where "hurt" at 14.2 brings the offer back.
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 hurt\n"
                             "at 2.5 dump-state\nat 2.6 tap VideoYesButton\n"
                             "at 5 read-card\nat 7.7 dump-state\n"
                             "at 9 hurt\nat 12 dump-state\n"
                             "at 12.1 tap PauseButton\nat 12.3 tap PauseRestartButton\n"
                             "at 14 tap ObjectiveOkButton\nat 14.2 hurt\n"
                             "at 17 dump-state\nat 17.1 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("read-card");
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0]["buttons"], json::array({"VideoYesButton", "VideoNoButton"}));
  EXPECT_EQ(d[0]["timeScale"], 0);
  EXPECT_TRUE(cardShown);
  // The health after the video is 70 in total, not 70 on top of the 20 that "hurt" left.
  EXPECT_EQ(Unit(d[1], "Player")["hp"], 70);
  EXPECT_EQ(d[1]["timeScale"], 1);
  // The fight goes on here, so its controls are in the list too; the check is for one name and not
  // for the whole list.
  EXPECT_FALSE(Has(d[2]["buttons"], "VideoYesButton")) << "once a match: " << d[2]["buttons"];
  EXPECT_EQ(d[2]["timeScale"], 1);
  EXPECT_TRUE(Has(d[3]["buttons"], "VideoYesButton")) << "the restarted match offers again";
}

// The prompt's cycle through won levels: shown at 2, put off to 1, back to 2
// on the next win and shown on the one after; once rated, never again. The
// prompt comes once the reward has counted up, some 8.6 s after the win.
TEST_F(CareerMatchRun, TheRateUsPromptFollowsItsCycleOverWins) {
  Preset({{"rateus", 2}, {"unlocklevel", 1}});
  // A win is followed by its dump 9 s later, as in 0.5 and 9.5 or 12.8 and 21.8, which leaves 0.4
  // s after the prompt's 8.6 s. Moving a "win" line means moving what follows it.
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 win\nat 9.5 dump-state\n"
                             "at 9.6 tap RateLaterButton\nat 9.8 dump-state\n"
                             "at 10 tap NextButton\n"
                             "at 12.5 tap ObjectiveOkButton\nat 12.8 win\nat 21.8 dump-state\n"
                             "at 21.9 tap NextButton\n"
                             "at 24.5 tap ObjectiveOkButton\nat 24.8 win\nat 33.8 dump-state\n"
                             "at 33.9 tap RateUsButton\nat 34.1 dump-state\n"
                             "at 34.3 tap NextButton\n"
                             "at 36.8 tap ObjectiveOkButton\nat 37.1 win\nat 46.1 dump-state\n"
                             "at 46.2 quit\n"));
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 6u);
  // The steps keep references to these two lists, so they must be declared first and live as long
  // as the table.
  const json rate = json::array({"RateUsButton", "RateLaterButton"});
  const json result = json::array({"NextButton", "RestartButton", "MenuButton"});
  struct Step {
    int levelNo;  // the level just won
    const json& buttons;
    int rateus;
  };
  // One step for each dump, in script order. LATER takes the value from 2 to 1 and the next win
  // takes it back to 2 without a prompt. RATE makes it 3, and the win after that makes it 4, still
  // with no prompt. The count of 6 asserted above keeps the index within the table.
  const Step steps[] = {{1, rate, 2}, {1, result, 1}, {2, result, 2},
                        {3, rate, 2}, {3, result, 3}, {4, result, 4}};
  for (std::size_t i = 0; i < d.size(); ++i) {
    EXPECT_EQ(d[i]["screens"], json::array({"LevelComplete"})) << "step " << i;
    // The stored level is the next one as soon as the result shows, hence the plus one.
    EXPECT_EQ(d[i]["GameConstants"]["levelNo"], steps[i].levelNo + 1) << "step " << i;
    EXPECT_EQ(d[i]["buttons"], steps[i].buttons) << "step " << i;
    EXPECT_EQ(d[i]["prefs"]["rateus"], steps[i].rateus) << "step " << i;
  }
  EXPECT_EQ(SavedFile()["rateus"], 4);
}

// The last level has no next one: its button goes, and restart takes its
// place. Every won level shows its own rank badge.
class CareerLastLevel : public CareerMatchRun, public ::testing::WithParamInterface<int> {};

TEST_P(CareerLastLevel, TheResultShowsTheLevelsRankAndANextButtonOnlyBeforeTheLast) {
  const int levelNo = GetParam();
  // Keeps the rating prompt away, which would otherwise take the place of the result buttons being
  // compared.
  Preset({{"rateus", 3}});
  ASSERT_EQ(Run(Match(levelNo,
                      "at 0.2 tap ObjectiveOkButton\nat 0.5 win\nat 7 dump-state\n"
                      "at 7.1 quit\n")),
            0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["screens"], json::array({"LevelComplete"}));
  // The scene is still there after the run, so the buttons' places can be read from the objects
  // themselves and not just from the dump.
  auto* results = eng::FindObjectOfType<game::Gameoverscript>();
  ASSERT_TRUE(results && results->restart_Button1 && results->next_Button1);
  auto* restart = results->restart_Button1->GetComponent<eng::RectTransform>();
  auto* next = results->next_Button1->GetComponent<eng::RectTransform>();
  // Level 10 is the last. Level 9 is run as well, to show that the two buttons have different
  // places when both are on the screen.
  if (levelNo == 10) {
    EXPECT_EQ(d[0]["buttons"], json::array({"RestartButton", "MenuButton"}));
    EXPECT_EQ(restart->anchoredPosition, next->anchoredPosition) << "restart in next's place";
  } else {
    EXPECT_EQ(d[0]["buttons"], json::array({"NextButton", "RestartButton", "MenuButton"}));
    EXPECT_NE(restart->anchoredPosition, next->anchoredPosition);
  }
  auto* badge = eng::SceneObject::Find("RankPicture")->GetComponent<eng::Image>();
  EXPECT_EQ(badge->sprite.name, "Rank" + std::to_string(levelNo));
  // Drawn at the window pixels it covers, not a small picture enlarged.
  const int across = eng::SceneObject::Find("RankPicture")->GetComponent<game::RankBadgeArt>()
                         ->PixelsAcross();
  // The badge's picture must be larger than the shared picture size and exactly as wide as the
  // pixels it covers, so it is drawn one to one.
  EXPECT_GT(across, game::MatchPictures::kSize);
  ASSERT_TRUE(badge->sprite.texture);
  EXPECT_EQ(badge->sprite.texture->width, across);
  EXPECT_EQ(TextOf("RankText"),
            game::LevelConstants::LevelRank[static_cast<std::size_t>(levelNo - 1)]);
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerLastLevel, ::testing::Values(9, 10),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// The game times at which an audio trace heard a clip.
std::vector<double> PlaysOf(const std::filesystem::path& trace, const std::string& clip) {
  std::vector<double> times;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" " + clip + " ") == std::string::npos) continue;
    times.push_back(std::stod(line.substr(1, line.find(']') - 1)));
  }
  return times;
}

// The countdown to the next entrance ticks once a second through its last
// six seconds, as the real scene plays it.
TEST_F(CareerMatchRun, TheCountdownTicksThroughItsLastSixSeconds) {
  const std::filesystem::path trace = testing_support::TempPath("countdown-ticks.txt");
  // The count starts with OK at 0.2, so the quit at 10.5 comes about 10.3 s into the match, just
  // after a count of 10 has run out.
  eng::HostOptions o = Match(1, "at 0.2 tap ObjectiveOkButton\nat 10.5 quit\n");
  o.audioTraceFile = trace.string();
  ASSERT_EQ(Run(o), 0);
  const std::vector<double> ticks = PlaysOf(trace, "TimerTick");
  // Removed before the checks, so a failing test leaves no trace file behind.
  std::filesystem::remove(trace);
  ASSERT_EQ(ticks.size(), 6u) << "from below 6 of the first count of 10 down to 0";
  // The count falls below 6 after 4 s, so the ticks are expected near 4, 5, 6, 7, 8 and 9. The
  // gaps between ticks are held to a closer limit than the start.
  EXPECT_NEAR(ticks[0], 4.0, 0.1);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0, 0.02);
}

// RATE on the level-complete prompt opens the store page that the main
// menu's RATE US opens.
TEST_F(CareerMatchRun, RateOnTheLevelCompletePromptOpensTheMainMenusStorePage) {
  Preset({{"rateus", 2}});
  ASSERT_EQ(Run(Match(1,
                      "at 0.2 tap ObjectiveOkButton\nat 0.5 win\nat 9.5 tap RateUsButton\n"
                      "at 9.8 quit\n")),
            0);
  // Copied before the record is cleared, so that the second run's addresses can be counted and
  // compared on their own.
  const std::vector<std::string> fromPrompt = eng::Application::openedUrls();
  eng::Application::ClearOpenedUrls();
  game::GameConstants::ResetAllStatic();
  eng::HostOptions menu = Headless("at 0.5 tap RateUsButton\nat 0.8 quit\n");
  menu.firstScene = "MainMenu";
  ASSERT_EQ(Run(menu), 0);
  // Without this count, two empty lists would compare equal and the test would pass with no page
  // opened.
  ASSERT_EQ(eng::Application::openedUrls().size(), 1u);
  EXPECT_EQ(fromPrompt, eng::Application::openedUrls());
}

// PAUSE in the slow motion after the last blow: the slow motion ends behind
// the dialog, yet the match stands until RESUME, and only then does the
// level-complete screen come.
TEST_F(CareerMatchRun, PauseDuringTheLastSlowMotionHoldsTheResultUntilResumed) {
  Preset({{"rateus", 3}});
  // PAUSE comes 0.2 s after the win. The two dumps inside the pause are 7 s apart, long enough for
  // the slow motion's end and the result screen to show themselves if the pause failed to hold
  // them.
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 win\nat 0.7 tap PauseButton\n"
                             "at 1 dump-state\nat 8 dump-state\nat 8.1 tap ResumeButton\n"
                             "at 16 dump-state\nat 16.1 quit\n"));
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(d[i]["timeScale"], 0) << i;
    EXPECT_EQ(d[i]["GameConstants"]["isGamePause"], true) << i;
    EXPECT_EQ(d[i]["buttons"],
              json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"}))
        << i;
  }
  EXPECT_EQ(d[1]["time"], d[0]["time"]) << "the slow motion's end did not unfreeze it";
  EXPECT_EQ(d[2]["screens"], json::array({"LevelComplete"}));
  EXPECT_EQ(d[2]["GameConstants"]["isGamePause"], false);
}

// The objective is read with the fight standing: for as long as it is up,
// no opponent comes in or lands a blow and the clock stands; OK starts it all.
TEST_F(CareerMatchRun, TheObjectiveHoldsTheFightUntilOk) {
  // The dialog stays up for 15.1 s, longer than the first count of 10, so a clock that went on
  // behind it would have brought in the next opponent.
  const int code = Run(Match(1,
                             "at 0.5 dump-state\nat 15 dump-state\nat 15.1 tap ObjectiveOkButton\n"
                             "at 19 dump-state\nat 19.1 quit\n"));
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[1]["time"], d[0]["time"]);
  EXPECT_EQ(d[1]["buttons"], json::array({"ObjectiveOkButton"}));
  EXPECT_EQ(Unit(d[1], "Player")["hp"], 100);
  // Compares everything the dump says about the unit, so a change of health counts as well as a
  // step.
  EXPECT_EQ(Unit(d[1], "Ramp1"), Unit(d[0], "Ramp1")) << "the second waits outside";
  EXPECT_EQ(Unit(d[1], "Ramp2"), Unit(d[0], "Ramp2")) << "the first stands where it came in";
  // OK at 15.1 and the dump at 19 are 3.9 s apart, and the game's clock must have moved by that
  // much and no more.
  EXPECT_NEAR(d[2]["time"].get<double>() - d[1]["time"].get<double>(), 3.9, 0.1);
  EXPECT_NE(Unit(d[2], "Ramp2")["position"], Unit(d[1], "Ramp2")["position"]);
}

// Once a result screen opens its own buttons are the only way on: the
// fight's controls are gone from it, and the failed screen's line names the
// button to press.
struct ResultCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* label;
  const char* ending;  // the script lines that end the match
  const char* resultButton;
};

class CareerResultControls : public CareerMatchRun,
                             public ::testing::WithParamInterface<ResultCase> {};

TEST_P(CareerResultControls, TheResultScreenTakesTheControlsAway) {
  const ResultCase& c = GetParam();
  Preset({{"rateus", 3}});
  std::string hint;
  eng::ScriptCommandTable::Game().Register(
      "read-hint", [](const std::vector<std::string>&) { return std::string(); },
      [&hint](const eng::ScriptCommand&, eng::ScriptRunner&) {
        hint = TextOf(game::LevelCompleteScreen::kRestartHint);
      });
  std::string script = std::string("at 0.2 tap ObjectiveOkButton\n") + c.ending;
  // About 160 dumps, 0.05 s apart, so that even a short overlap of the result and the fight's
  // controls while the screen opens is caught.
  for (double t = 3.0; t < 11.0; t += 0.05) script += fmt::format("at {:.2f} dump-state\n", t);
  const int code = Run(Match(1, script + "at 11 read-hint\nat 11.1 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("read-hint");
  ASSERT_EQ(code, 0);
  int resultShown = 0;
  for (const json& d : Dumps()) {
    const json& buttons = d["buttons"];
    // Dumps from before the result still show the fight's controls and are passed over. The count
    // then proves that at least one dump was really checked.
    if (!Has(buttons, c.resultButton)) continue;
    ++resultShown;
    EXPECT_FALSE(Has(d["screens"], "TouchScreenControls")) << "at " << d["time"];
    for (const char* control :
         {"Joystick", "PunchButton", "KickButton", "DefendButton", "JumpButton", "PauseButton"}) {
      EXPECT_FALSE(Has(buttons, control)) << "at " << d["time"] << ": " << control;
    }
  }
  EXPECT_GT(resultShown, 0) << "the match ended on its result screen";
  // Compared as strings, since comparing the bare pointers would not compare the text. The hint
  // belongs to the failed screen, so it is not checked after a win.
  if (std::string(c.resultButton) == "RetryButton") {
    EXPECT_NE(hint.find("RETRY"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("PUNCH"), std::string::npos) << hint;
  }
}

// The lost match has to refuse the video first: at 5 points the offer comes up and stops the
// fight, and the last blow would never land.
INSTANTIATE_TEST_SUITE_P(Endings, CareerResultControls,
                         ::testing::Values(ResultCase{"Lost",
                                                      "at 0.5 weaken\nat 2.5 tap VideoNoButton\n",
                                                      "RetryButton"},
                                           ResultCase{"Won", "at 0.5 win\n", "NextButton"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace frontendtest
