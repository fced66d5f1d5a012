/*
 * Plays whole levels frame by frame against the wave sequencer and checks who is active, what the
 * HUD and log say, and how the level ends. A test makes the services first, then the opponents and
 * areas, then the sequencer, whose first frame comes only with the next Frames or RunTo. Most
 * timing is measured from a moment read after that first frame or after a death. Tests that loop
 * over cases rebuild the world with Restart at the end of each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/WaveFixture.h"
#include "game/state/GameConstants.h"

namespace {

using game::EnemyWaveSystem;
using game_testing::WaveFixture;
using Objects = std::vector<eng::SceneObject*>;

class EnemyWaveSystemTest : public WaveFixture {
 protected:
  // The flags come back in list order, so an expected value reads like the wave's list: the last
  // flag is the first to enter.
  std::vector<bool> Active(const Objects& opponents) {
    std::vector<bool> out;
    for (eng::SceneObject* o : opponents) out.push_back(o->activeSelf());
    return out;
  }
  // The first wave of n opponents, the sequencer awake; its first frame is the next.
  Objects FirstWave(int n) {
    // The wave refers to the opponents, so they have to exist before the sequencer is made.
    MakeServices();
    Objects first = MakeOpponents(n);
    MakeSequencer({Wave(first)});
    return first;
  }
};

// What the HUD and the opponents show at one moment of the arrivals.
struct Arrival {
  // Game seconds after the first entrance.
  double at;
  int entrant;  // index in the list of the opponent entering, -1 for none
  // The HUD's count of opponents still to enter, once this one is in.
  const char* waiting;
};

TEST_F(EnemyWaveSystemTest, FourOpponentsEnterFromTheBackOfTheListTenSecondsApart) {
  Objects first = FirstWave(4);
  Frames();
  // Read after the first frame, which is the one that brings in opponent 3; the later entrances
  // are due 10, 20 and 30 seconds from here.
  const double t0 = eng::Time::time;
  EXPECT_EQ(Active(first), (std::vector<bool>{false, false, false, true}));

  const Arrival arrivals[] = {{10.0, 2, "2"}, {20.0, 1, "1"}, {30.0, 0, "0"}};
  std::vector<double> entered = {-1, -1, -1, t0};
  std::string waitingBefore = remainingText->text;
  EXPECT_EQ(waitingBefore, "3");
  for (const Arrival& a : arrivals) {
    SCOPED_TRACE(a.at);
    // Stops one frame short, so the checks before and after the next Frames pin the entrance to a
    // single frame. The first round stops at t0 + 10 - 1/64, with opponent 2 still off and the
    // text still "3".
    RunTo(t0 + a.at - frameTime);
    EXPECT_FALSE(first[static_cast<std::size_t>(a.entrant)]->activeSelf());
    EXPECT_EQ(remainingText->text, waitingBefore);
    Frames();
    EXPECT_TRUE(first[static_cast<std::size_t>(a.entrant)]->activeSelf());
    EXPECT_EQ(remainingText->text, a.waiting);
    waitingBefore = a.waiting;
  }
  EXPECT_EQ(Active(first), (std::vector<bool>{true, true, true, true}));
  // One ring of the bell for each entrance.
  EXPECT_EQ(Bells(), 4);

  // The start-up and the first entrance both start the countdown at 10.
  ASSERT_EQ(countdown->starts.size(), 5u);
  // Five starts for four entrances: t0 appears twice, and the last start comes with the last
  // entrance, although nobody is left to wait for.
  const double expected[] = {t0, t0, t0 + 10.0, t0 + 20.0, t0 + 30.0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(countdown->starts[i], expected[i], 1e-9) << i;
  EXPECT_EQ(countdown->from, 10.0f);

  // Hidden from the frame after the last entrance, with the timer's text.
  EXPECT_TRUE(timerText->activeSelf());
  Frames();
  EXPECT_FALSE(countdown->gameObject()->activeSelf());
  EXPECT_FALSE(countdown->enabled());
  EXPECT_FALSE(timerText->activeSelf());

  // The arrivals take one more ten-second step after the last entrance, and only that step, at 40,
  // finds nobody and stops.
  RunTo(t0 + 40.0 - frameTime);
  EXPECT_EQ(log.Count("Stop recursion delays"), 0);
  Frames();
  EXPECT_EQ(log.Count("Stop recursion delays"), 1);
  // Each index must have been logged exactly once over the whole run, so no step was repeated or
  // passed over.
  for (const char* line : {"Delay3", "Delay2", "Delay1", "Delay0"}) {
    EXPECT_EQ(log.Count(line), 1) << line;
  }
  EXPECT_EQ(Bells(), 4);
}

TEST_F(EnemyWaveSystemTest, EachArrivalIsDealtATacticUnderTheCap) {
  Objects first = FirstWave(3);
  // Set before the first frame, so the cap already holds when the first opponent is dealt a
  // tactic.
  waves->MaxAttackers = 1;
  Frames();
  const double t0 = eng::Time::time;
  using game::ENEMYTACTIC;
  auto tactic = [&](int i) {
    return first[static_cast<std::size_t>(i)]->GetComponent<game::EnemyAI>()->enemyTactic;
  };
  // The first in engages; each later one keeps its distance while the first stands.
  for (int arrived = 1; arrived <= 3; ++arrived) {
    SCOPED_TRACE(arrived);
    // Looks 0.2 seconds after each entrance, at 0.2, 10.2 and 20.2, to give the newcomer time to
    // start.
    RunTo(t0 + 10.0 * (arrived - 1) + 0.2);
    EXPECT_EQ(tactic(2), ENEMYTACTIC::ENGAGE);
    // Covers those who came in after opponent 2. With one arrived the range is empty, with two it
    // is opponent 1, with three it is 0 and 1.
    for (int i = 3 - arrived; i < 2; ++i)
      EXPECT_EQ(tactic(i), ENEMYTACTIC::KEEPMEDIUMDISTANCE) << i;
  }
}

TEST_F(EnemyWaveSystemTest, TheCountdownShowsUntilTheLastHasEntered) {
  Objects first = FirstWave(2);
  // An absolute time, not one counted from an entrance: the first opponent enters on the first
  // frame, so the second and last falls between 9.9 and 10.1.
  RunTo(9.9);
  EXPECT_TRUE(countdown->gameObject()->activeSelf());
  EXPECT_TRUE(timerText->activeSelf());
  RunTo(10.1);
  EXPECT_FALSE(countdown->gameObject()->activeSelf());
  EXPECT_FALSE(timerText->activeSelf());
}

TEST_F(EnemyWaveSystemTest, KillingArrivalsAsTheyComeCompletesTheWaveOnlyWithTheLast) {
  Objects first = FirstWave(4);
  Frames();
  const double t0 = eng::Time::time;
  // From the back of the list: the removals never shift the next entrant's index.
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(i);
    // Counts down with the index: opponent 3 at 0 seconds, 2 at 10, 1 at 20 and 0 at 30.
    RunTo(t0 + 10.0 * (3 - i));
    ASSERT_TRUE(first[static_cast<std::size_t>(i)]->activeSelf());
    // Opponent 0 is the last to enter, so it shows that killing the others brings nobody in early.
    EXPECT_EQ(first[0]->activeSelf(), i == 0);
    EXPECT_EQ(waves->currentWave, 0);
    EXPECT_FALSE(waves->IsRoutineRunning("LevelComplete"));
    Kill(first[static_cast<std::size_t>(i)]);
    // The death takes the opponent off the list at once, with no frame in between: after killing
    // 3, three entries are left.
    EXPECT_EQ(waves->EnemyWaves[0].EnemyList.size(), static_cast<std::size_t>(i));
  }
  // One past the only wave, which is how the end of the list shows.
  EXPECT_EQ(waves->currentWave, 1);
  EXPECT_TRUE(waves->IsRoutineRunning("LevelComplete"));
}

TEST_F(EnemyWaveSystemTest, AClearedWaveOpensTheNextAreaButBringsNobodyInBeforeThePlayer) {
  MakeServices();
  Objects first = MakeOpponents(1);
  // Placed from x = 8 on, to keep the second group apart from the first.
  Objects second = MakeOpponents(2, 8.0f);
  eng::BoxCollider* area = MakeArea("SecondArea");
  MakeSequencer({Wave(first), Wave(second, area)});
  waves->MaxAttackers = 1;
  Frames();
  EXPECT_FALSE(area->gameObject()->activeSelf());
  // The first wave has no area, so the camera has none to follow until the wave is cleared.
  EXPECT_FALSE(follow->CurrentAreaCollider);

  Kill(first[0]);
  EXPECT_EQ(waves->currentWave, 1);
  EXPECT_TRUE(area->gameObject()->activeSelf());
  EXPECT_EQ(follow->CurrentAreaCollider.get(), area);
  EXPECT_FALSE(waves->IsRoutineRunning("LevelComplete"));
  // Long enough for three steps of the ten-second arrivals; the second wave must wait for the
  // player, not for the clock.
  RunTo(eng::Time::time + 30.0);
  EXPECT_EQ(Active(second), (std::vector<bool>{false, false}));

  // Walking into the area lets the whole wave in together, unlike the one-by-one arrivals of the
  // first.
  Walk("Player", area->transform().position());
  EXPECT_EQ(Active(second), (std::vector<bool>{true, true}));
  RunTo(eng::Time::time + 0.2);
  // The tactics are dealt under the cap once both have started.
  auto tactic = [](eng::SceneObject* o) { return o->GetComponent<game::EnemyAI>()->enemyTactic; };
  EXPECT_EQ(tactic(second[0]), game::ENEMYTACTIC::ENGAGE);
  EXPECT_EQ(tactic(second[1]), game::ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

TEST_F(EnemyWaveSystemTest, EveryOpponentIsOffUntilItsTurnAndEmptyEntriesAreDropped) {
  MakeServices();
  Objects first = MakeOpponents(2);
  Objects gone = MakeOpponents(1);
  Objects second = MakeOpponents(1);
  game::EnemyWave w = Wave(first);
  // Makes a list of four, with an empty entry in front and, below, one whose object is destroyed
  // at the back. Only the middle two may survive.
  w.EnemyList.insert(w.EnemyList.begin(), eng::Ref<eng::SceneObject>());
  w.EnemyList.emplace_back(gone[0]);
  eng::Destroy(gone[0]);
  // Lets a frame pass so that the destruction is done before the sequencer sees the list.
  Frames();
  MakeSequencer({w, Wave(second, MakeArea("Area"))});
  // Checked before any frame has run: dropping entries and switching opponents off both belong to
  // the sequencer's creation.
  EXPECT_EQ(waves->EnemyWaves[0].EnemyList.size(), 2u);
  EXPECT_EQ(Active(first), (std::vector<bool>{false, false}));
  EXPECT_FALSE(second[0]->activeSelf());
  // Switched on between creation and the first frame, it is off again on it.
  second[0]->SetActive(true);
  Frames();
  EXPECT_FALSE(second[0]->activeSelf());
  // MakeOpponents numbers each group from 0, so both waves have an "Opponent0". The destroyed one
  // had that name too and must not add a third line.
  EXPECT_EQ(log.Count("Enemy names : Opponent0"), 2);
  // Two real opponents are in the first wave and one entered on the first frame.
  EXPECT_EQ(remainingText->text, "1");
}

// The first wave's own area lets everyone in at once; the arrivals' index then
// counts on past what deaths leave of the list.
TEST_F(EnemyWaveSystemTest, ArrivalsStopOnceTheirIndexLiesBeyondAShrunkList) {
  struct Case {
    int killed;  // of the four, after all entered through the area
    bool nextBroughtIn;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.killed);
    MakeServices();
    Objects first = MakeOpponents(4);
    eng::BoxCollider* area = MakeArea("FirstArea");
    MakeSequencer({Wave(first, area)});
    Frames();
    Walk("Player", area->transform().position());
    EXPECT_EQ(Active(first), (std::vector<bool>{true, true, true, true}));
    for (int i = 0; i < c.killed; ++i) Kill(first[static_cast<std::size_t>(i)]);
    // The first frame used index 3, so 2 is next, whatever the deaths did to the list. One death
    // leaves three entries and index 2 is still valid; two deaths leave two entries and it lies
    // past the end.
    EXPECT_EQ(waves->enemy, 2);

    // Absolute again, so each round relies on Restart having set the clock back.
    RunTo(10.1);
    EXPECT_EQ(log.Count("Delay2"), c.nextBroughtIn ? 1 : 0);
    EXPECT_EQ(log.Count("Stop recursion delays"), c.nextBroughtIn ? 0 : 1);
    EXPECT_EQ(remainingText->text, c.nextBroughtIn ? "2" : "0");
    EXPECT_EQ(countdown->gameObject()->activeSelf(), c.nextBroughtIn);
    Restart();
  }
}

TEST_F(EnemyWaveSystemTest, MissingServicesAreReportedAndTheArrivalsGoOn) {
  struct Case {
    const char* name;
    Services services;
    std::vector<const char*> reports;
  };
  // The third flag is off in each case, so none of them has a screen to show at the end. A missing
  // sound manager is expected to pass without any report.
  const Case cases[] = {
      {"no controller", {false, true, false}, {"I have not founded the gameobject"}},
      {"no countdown", {true, false, false}, {"I have not founded the Timer"}},
      {"no HUD texts",
       {true, true, false, false},
       {"no HUD text found with name: PlayerReamingTExt",
        "no HUD text found with name: TimerText"}},
      {"no sound manager", {true, true, false, true, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeServices(c.services);
    Objects first = MakeOpponents(2);
    MakeSequencer({Wave(first)});
    RunTo(10.1);
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == eng::LogLevel::Warning;
    // The total must match as well as the texts, so an unexpected warning fails the case too.
    EXPECT_EQ(warnings, static_cast<int>(c.reports.size()));
    for (const char* report : c.reports) EXPECT_EQ(log.Count(report), 1) << report;
    EXPECT_EQ(Active(first), (std::vector<bool>{true, true}));
    // One bell for each of the two entrances; without the sound manager the arrivals go on in
    // silence.
    EXPECT_EQ(Bells(), c.services.sound ? 2 : 0);
    Kill(first[0]);
    Kill(first[1]);
    RunTo(eng::Time::time + 5.0);
    // Without a screen switcher the end is the player's removal alone.
    EXPECT_FALSE(eng::SceneObject::Find("Player"));
    Restart();
  }
}

TEST_F(EnemyWaveSystemTest, ASequencerCreatedSwitchedOffLeavesTheOpponentsAlone) {
  MakeServices();
  Objects first = MakeOpponents(2);
  engine->BeginBuild();
  auto* off = Create("EnemyWaveSystem")->AddComponent<EnemyWaveSystem>();
  off->EnemyWaves = {Wave(first)};
  // Switched off before the build ends, so it never gets to put the opponents out or follow their
  // deaths.
  off->SetEnabled(false);
  engine->EndBuild();
  RunTo(1.0);
  EXPECT_EQ(Active(first), (std::vector<bool>{true, true}));
  Kill(first[0]);
  // The dead opponent stays listed, as nobody is there to take it off.
  EXPECT_EQ(off->EnemyWaves[0].EnemyList.size(), 2u);
}

// How the level ends after the last death, in game seconds: the controller
// shows the screen after its delay; without one the sequencer shows it last.
TEST_F(EnemyWaveSystemTest, TheLevelCompletesWithTheControllerAFadeAndTheScreen) {
  struct Case {
    bool controller;
    double screenAt;
  };
  for (const Case c : {Case{true, 2.0}, Case{false, 3.0}}) {
    SCOPED_TRACE(c.controller);
    MakeServices({c.controller, true, true});
    Objects first = MakeOpponents(1);
    MakeSequencer({Wave(first)});
    Frames();
    Kill(first[0]);
    const double t0 = eng::Time::time;
    // The && keeps gameplay from being read in the case where no controller was made.
    EXPECT_EQ(c.controller && gameplay->IsRoutineRunning("CallLevelComplete"), c.controller);
    RunTo(t0 + 0.9);
    EXPECT_FALSE(faderImage->enabled());
    RunTo(t0 + 1.5);
    EXPECT_TRUE(faderImage->enabled());
    // The screen is bracketed by a tenth of a second on each side: hidden at 1.9 and shown at 2.1
    // with the controller, 2.9 and 3.1 without.
    RunTo(t0 + c.screenAt - 0.1);
    EXPECT_FALSE(screenShown());
    EXPECT_TRUE(eng::SceneObject::Find("Player"));
    RunTo(t0 + c.screenAt + 0.1);
    EXPECT_TRUE(screenShown());
    // The flag is the controller's doing; the sequencer's own ending leaves it false.
    EXPECT_EQ(game::GameConstants::levelComplete, c.controller);
    RunTo(t0 + 3.1);
    // The player goes at the end of the sequencer's routine, about 3 seconds in, in both cases.
    EXPECT_FALSE(eng::SceneObject::Find("Player"));
    EXPECT_TRUE(screenShown());
    Restart();
  }
}

TEST_F(EnemyWaveSystemTest, LoadingANewLevelReplacesTheScreen) {
  // A scene with nothing in it is enough, since only its name is compared.
  eng::SceneManager::Register("NextArena", [](eng::Scene&) {});
  struct Case {
    const char* levelName;
    const char* sceneAfter;
  };
  for (const Case c : {Case{"NextArena", "NextArena"}, Case{"", ""}}) {
    SCOPED_TRACE(c.levelName);
    // Kept for the case with no level name, in which the scene must stay the same.
    const std::string before = scene().name();
    MakeServices({false, true, true});  // the sequencer's own end alone
    Objects first = MakeOpponents(1);
    MakeSequencer({Wave(first)});
    waves->loadNewLevel = true;
    waves->levelName = c.levelName;
    Frames();
    Kill(first[0]);
    RunTo(eng::Time::time + 3.1);
    EXPECT_FALSE(screenShown());
    EXPECT_EQ(scene().name(), *c.sceneAfter ? std::string(c.sceneAfter) : before);
    Restart();
  }
}

TEST_F(EnemyWaveSystemTest, SlowMotionOnTheLastHitLastsEffectDurationInRealTime) {
  struct Case {
    bool slowMotion;
    double controllerAfter;  // real seconds from the last death
  };
  // 1.5 real seconds at 0.2 make 0.3 game seconds; 1.2 more at full speed.
  for (const Case c : {Case{true, 2.7}, Case{false, 0.0}}) {
    SCOPED_TRACE(c.slowMotion);
    Objects first = FirstWave(1);
    waves->activateSlowMotionOnLastHit = c.slowMotion;
    Frames();
    Kill(first[0]);
    const double r0 = eng::Time::realtimeSinceStartup;
    // RunTo counts game seconds, which pass more slowly at a scale of 0.2, so this steps by the
    // real clock. The margin of half a frame stops rounding from adding a frame.
    auto runToReal = [&](double t) {
      while (eng::Time::realtimeSinceStartup < r0 + t - frameTime * 0.5) Frames();
    };
    // No frame has run since the kill: the scale changes during the death itself.
    EXPECT_EQ(eng::Time::timeScale, c.slowMotion ? 0.2f : 1.0f);
    if (c.slowMotion) {
      runToReal(1.5 - frameTime);
      EXPECT_EQ(eng::Time::timeScale, 0.2f);
      runToReal(1.5 + frameTime);
      EXPECT_EQ(eng::Time::timeScale, 1.0f);
      runToReal(c.controllerAfter - frameTime);
      EXPECT_FALSE(gameplay->IsRoutineRunning("CallLevelComplete"));
    }
    // Without slow motion this is one frame after the death, and the controller must already be at
    // work.
    runToReal(c.controllerAfter + frameTime);
    EXPECT_TRUE(gameplay->IsRoutineRunning("CallLevelComplete"));
    Restart();
  }
}

}  // namespace
