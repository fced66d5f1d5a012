/*
 * Plays timed input scripts into the static Input state and checks what each frame reads back,
 * then tests the pointer queue and the screen size on their own. A scripted frame clears the
 * one-frame flags first, moves the clock on and then applies what is due, so a down or up flag
 * stays readable until the next frame begins. Input and Time are shared by the whole process,
 * which is why SetUp resets both.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::ScriptedInput;

class ScriptedInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Time::Reset();
    Input::Reset();
  }
  // One frame at 1/60 s: roll the flags, play what is due, read.
  void Frame() {
    Input::BeginFrame();
    now += 1.0 / 60.0;
    script.ApplyDue(now);
  }
  ScriptedInput script;
  double now = 0.0;
};

TEST_F(ScriptedInputTest, PressesAndReleasesPlayAtTheirTimes) {
  script.Press(0.1, KeyCode::C);
  script.Release(0.2, KeyCode::C);
  int firstHeld = -1, lastHeld = -1, downs = 0;
  for (int f = 1; f <= 30; ++f) {
    Frame();
    if (Input::GetKey(KeyCode::C)) {
      if (firstHeld < 0) firstHeld = f;
      lastHeld = f;
    }
    downs += Input::GetKeyDown(KeyCode::C);
  }
  EXPECT_EQ(firstHeld, 6);  // 6/60 s is the first frame at or past 0.1
  EXPECT_EQ(lastHeld, 11);  // released in frame 12
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputTest, ATapIsHeldForOneFrame) {
  ASSERT_TRUE(script.Tap(0.0, "Escape"));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The tap's release is still waiting, so the script isn't finished although the tap's only
  // stated time has passed.
  EXPECT_FALSE(script.finished());
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(script.finished());
  // A key name that isn't known makes Tap return false.
  EXPECT_FALSE(script.Tap(1.0, "NoSuchKey"));
}

TEST_F(ScriptedInputTest, ActionsAtOneTimePlayInTheOrderAdded) {
  script.Tap(0.5, KeyCode::X);
  script.Press(0.5, KeyCode::Z);
  script.Release(0.5, KeyCode::Z);
  // Added last but due first: ApplyDue(0.0) plays this one action and leaves the three at 0.5
  // alone.
  script.SetJoystickAxis(0.0, 0, 1.0f);
  EXPECT_EQ(script.ApplyDue(0.0), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Joypad Left-Right"), 1.0f);
  Input::BeginFrame();
  // The three are X down, Z down and Z up. The tap's own release isn't among them, so X is still
  // held below.
  EXPECT_EQ(script.ApplyDue(0.5), 3);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::X));
}

TEST(PointerQueue, AnUpWithoutAPositionUsesWhereThePointerWasLast) {
  eng::PointerQueue q;
  q.Down(4, {10, 20});
  q.Move(4, {15, 25});
  EXPECT_EQ(q.PositionOf(4), glm::vec2(15, 25));
  EXPECT_TRUE(q.Up(4));
  // The pointer is already up, so this call returns false and queues nothing; that keeps the event
  // count at 3.
  EXPECT_FALSE(q.Up(4));
  const auto events = q.TakeAll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].type, eng::PointerEvent::Type::Up);
  EXPECT_EQ(events[2].position, glm::vec2(15, 25));
  EXPECT_TRUE(q.empty());
}

TEST(PointerQueue, AQueueNobodyTakesKeepsTheNewestEvents) {
  eng::PointerQueue q;
  for (int i = 0; i < 3000; ++i) q.Move(0, {static_cast<float>(i), 0});
  EXPECT_EQ(q.size(), eng::PointerQueue::kCapacity);
  EXPECT_EQ(q.TakeAll().back().position.x, 2999.0f);
}

TEST(PointerQueue, WhoWentDownLastIsKnownAfterTheEventsAreTaken) {
  eng::PointerQueue q;
  EXPECT_EQ(q.downCount(), 0u);
  q.Down(1000, {1, 1});
  q.Move(1000, {2, 2});
  q.Down(3, {5, 5});
  q.TakeAll();
  EXPECT_EQ(q.downCount(), 2u);
  EXPECT_EQ(q.lastDownId(), 3);
  q.Clear();
  EXPECT_EQ(q.downCount(), 0u);
}

TEST(Screen, ASizeOfNothingIsKeptAtOnePixel) {
  eng::Screen::SetSize(0, -5);
  EXPECT_EQ(eng::Screen::size(), glm::vec2(1, 1));
  eng::Screen::SetSize(1920, 1080);
  EXPECT_EQ(eng::Screen::width(), 1920);
  // The size is static, so without this line later tests in the process would see 1920 by 1080.
  eng::Screen::SetSize(1280, 720);
}

}  // namespace
