#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Time;

// Records how many frames of running game time had ended when each of its
// game-time clocks came due: a delayed call and a routine's wait.
struct Clocks : eng::Component {
  std::vector<std::string> fired;
  int* runningFrames = nullptr;
  Clocks() { Expose("Due", &Clocks::Due); }
  void Due() { fired.push_back("invoke@" + std::to_string(*runningFrames)); }
  eng::Routine Wait() {
    co_await eng::Seconds(0.5);
    fired.push_back("routine@" + std::to_string(*runningFrames));
  }
};

class HoldGameTimeTest : public testing_support::EngineFixture {
 protected:
  // Plays 60 frames with a hold of `holdFrames` asked for after frame 10 and
  // returns what came due when, counting only the frames game time ran in.
  std::vector<std::string> Play(int holdFrames, float timeScale = 1.0f) {
    Time::timeScale = timeScale;
    auto* clocks = eng::CreateObject("Clocks")->AddComponent<Clocks>();
    int running = 0;
    clocks->runningFrames = &running;
    int steps = 0;
    engine->SetPhysicsStepHook([&](float) { ++steps; });
    clocks->Invoke("Due", 0.4f);
    clocks->StartRoutine("Wait", clocks->Wait());
    for (int frame = 1; frame <= 60 + holdFrames; ++frame) {
      if (frame == 11) Time::HoldGameTime(holdFrames / 60.0f);
      const double before = Time::time;
      const double runBefore = Time::runTime();
      const int stepsBefore = steps;
      Step();
      const bool held = frame >= 11 && frame < 11 + holdFrames;
      if (held) {
        EXPECT_EQ(Time::time, before) << "frame " << frame;
        EXPECT_EQ(Time::deltaTime, 0.0f) << "frame " << frame;
        EXPECT_EQ(steps, stepsBefore) << "frame " << frame;
        EXPECT_EQ(Time::runTime(), runBefore) << "frame " << frame;
      } else {
        ++running;
      }
    }
    clocks->fired.push_back("steps " + std::to_string(steps));
    clocks->fired.push_back("time " + std::to_string(Time::time));
    return clocks->fired;
  }
};

// A hit-stop stands game time still for exactly its frames, then every
// game-time clock carries on as if the frames had not been there.
TEST_F(HoldGameTimeTest, HeldFramesStandStillAndEveryClockThenRunsOnExactly) {
  const std::vector<std::string> plain = Play(0);
  // Due in the 24th and the 30th frame of running game time (0.4 s, 0.5 s).
  EXPECT_EQ(plain[0], "invoke@23");
  EXPECT_EQ(plain[1], "routine@29");
  for (int hold : {1, 3, 5, 8}) {
    engine.reset();
    Time::Reset();
    engine = std::make_unique<eng::Engine>();
    EXPECT_EQ(Play(hold), plain) << hold << " frames held";
    EXPECT_NEAR(Time::heldTime, hold / 60.0, 1e-6) << hold;
  }
}

// The hold never touches the time scale: a pause (0) or a slow motion set
// before or during the hold is what the game has once it ends.
TEST_F(HoldGameTimeTest, AHoldLeavesAPauseOrASlowMotionInPlace) {
  for (float scale : {0.0f, 0.2f}) {
    engine.reset();
    Time::Reset();
    engine = std::make_unique<eng::Engine>();
    Time::timeScale = scale;
    Time::HoldGameTime(3 / 60.0f);
    Step(5);
    EXPECT_EQ(Time::timeScale, scale);
    EXPECT_NEAR(Time::time, 2 / 60.0 * scale, 1e-6) << scale;
  }
}

// A second blow during a hold stretches it to its own length, never adds up
// or cuts it short.
TEST_F(HoldGameTimeTest, ALongerHoldExtendsAShorterOneIsAbsorbed) {
  Time::HoldGameTime(5 / 60.0f);
  Step(2);
  Time::HoldGameTime(1 / 60.0f);  // already covered
  Step(3);
  EXPECT_EQ(Time::time, 0.0);
  Time::HoldGameTime(4 / 60.0f);
  Step(4);
  EXPECT_EQ(Time::time, 0.0);
  Step(1);
  EXPECT_NEAR(Time::time, 1 / 60.0, 1e-6);
}

}  // namespace
