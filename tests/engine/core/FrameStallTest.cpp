#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Time;

class FrameStallTest : public testing_support::EngineFixture {};

// A stall (the app in the background, a debugger, a slow disk) counts as a
// third of a second of play at most, so physics never has to catch up with a
// spiral of steps and the frames after it run as usual.
TEST_F(FrameStallTest, AnExtremeFrameTimeIsCappedAndLeavesNoBacklog) {
  const struct {
    const char* what;
    float frameTime;
    int maxSteps;
    float timeScale = 1.0f;
  } cases[] = {
      {"a five-second stall", 5.0f, 17},
      {"an hour", 3600.0f, 17},
      {"a clock that went back", -2.0f, 0},
      // A settings file's time scale of a million: the frame steps what it can, never hangs.
      {"a huge time scale", 1.0f / 60.0f, eng::Engine::kMostPhysicsStepsPerFrame, 1e6f},
  };
  for (const auto& c : cases) {
    engine.reset();
    Time::Reset();
    engine = std::make_unique<eng::Engine>();
    Time::timeScale = c.timeScale;
    int steps = 0;
    engine->SetPhysicsStepHook([&](float) { ++steps; });
    Step(1, 1.0f / 60.0f);
    steps = 0;
    Step(1, c.frameTime);
    EXPECT_LE(steps, c.maxSteps) << c.what;
    EXPECT_LE(Time::deltaTime,
              std::min(Time::maximumDeltaTime * c.timeScale,
                       eng::Engine::kMostPhysicsStepsPerFrame * Time::fixedDeltaTime))
        << c.what;
    EXPECT_GE(Time::deltaTime, 0.0f) << c.what;
    if (c.timeScale != 1.0f) {
      Step(59, 1.0f / 60.0f);
      EXPECT_EQ(log.Count(fmt::format(
                    "frame: 16666.7 s of game time in one frame (time scale 1e+06) needs more than "
                    "{} physics steps; frames keep 0.5 s and drop the rest",
                    eng::Engine::kMostPhysicsStepsPerFrame)),
                1)
          << c.what;
      Time::timeScale = 1.0f;
    }
    steps = 0;
    Step(60, 1.0f / 60.0f);  // one second later, one second of steps
    EXPECT_NEAR(steps, 50, 1) << c.what;
  }
}

}  // namespace
