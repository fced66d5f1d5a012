/*
 * Checks a hand image that stays hidden until it is activated, waits a second, then pulses its
 * alpha along a curve with a tap sound at the start of each pulse. The tests step through this
 * schedule and read the image and the number of taps. Objects are created between BeginBuild and
 * EndBuild, so the pointer's fields are set before its first frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/presentation/HandPointer.h"

namespace {

using game::HandPointer;

class HandPointerTest : public game_testing::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    engine->BeginBuild();
    eng::SceneObject* sounds = Create("AudioPlayer");
    sounds->AddComponent<eng::AudioSource>();
    game::AudioItem tap;
    tap.name = "Tap";
    tap.clip.push_back(MakeClip("tap", 0.1f));
    sounds->AddComponent<game::AudioPlayer>()->AudioList.push_back(tap);
    eng::SceneObject* hand = Create("HandPointer");
    image = hand->AddComponent<eng::Image>();
    pointer = hand->AddComponent<HandPointer>();
    pointer->sprite = image;
    pointer->sfx = "Tap";
    pointer->speed = 2.0f;  // a pulse each half second
    pointer->alphaCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine->EndBuild();
  }
  void TearDown() override {
    // The global pointer would otherwise still refer to this test's player in the next one.
    game::GlobalAudioPlayer::audioPlayer = nullptr;
    AudioFixture::TearDown();
  }
  int taps() { return static_cast<int>(traceOf("AudioPlayer").size()); }

  eng::Image* image = nullptr;
  HandPointer* pointer = nullptr;
};

TEST_F(HandPointerTest, HiddenUntilActivatedAndTheDelayHasPassed) {
  EXPECT_FALSE(image->enabled());
  StepSeconds(0.5);
  EXPECT_FALSE(image->enabled());
  pointer->ActivateHandPointer();
  StepSeconds(0.9);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(taps(), 0);
  StepSeconds(0.2);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(taps(), 1);
}

TEST_F(HandPointerTest, PulsesOncePerCycleWhileActiveAndFinishesThePulseWhenDeactivated) {
  pointer->ActivateHandPointer();
  StepSeconds(1.0 + 1.55);  // the delay, then three pulses begun at 0.5 s intervals
  // Taps fall at about 1.0, 1.5, 2.0 and 2.5 s. At 2.55 s the fourth pulse has just begun and the
  // linear curve gives an alpha near 0.1.
  EXPECT_EQ(taps(), 4);
  EXPECT_GT(image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(image->color.r, 1.0f);
  pointer->DeActivateHandPointer();
  StepSeconds(0.3);
  EXPECT_TRUE(image->enabled());  // the pulse under way goes on
  // The fourth pulse ends near 3.0 s. By about 3.35 s the image is hidden, and no fifth tap was
  // played.
  StepSeconds(0.5);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(taps(), 4);
}

}  // namespace
