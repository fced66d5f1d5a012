/*
 * Mixes a source's voices straight into a buffer, without stepping the engine, and compares single
 * samples. Sources come from the fixture, but the mixer is a fresh one for each mix, while the
 * voices keep the position that the previous mix left them at.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioFixture.h"
#include "engine/audio/Mixer.h"

namespace {

using MixerTest = AudioFixture;

std::vector<float> MixOnce(eng::AudioSource* source, int frames, float master = 1.0f) {
  eng::Mixer mixer;
  mixer.masterVolume = master;
  // Interleaved stereo, filled with 99 so that a sample the mixer adds to or skips, rather than
  // sets, stands out.
  std::vector<float> out(2 * frames, 99.0f);
  mixer.Mix({source}, nullptr, out.data(), frames);
  return out;
}

TEST_F(MixerTest, AStereoClipKeepsItsChannelsAndAMonoOneFeedsBoth) {
  auto stereo =
      std::make_shared<eng::AudioClip>("duet", 2, std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f});
  eng::AudioSource* source = MakeSource("Band", stereo);
  source->Play();
  // Level 0.5 at scale 0.5 adds 0.25 to both channels, and goes on alone in the third frame.
  source->PlayOneShot(Tone("hum", 1.0f, 0.5f), 0.5f);
  std::vector<float> out = MixOnce(source, 3);
  EXPECT_FLOAT_EQ(out[0], 0.1f + 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.2f + 0.25f);
  EXPECT_FLOAT_EQ(out[2], 0.3f + 0.25f);
  EXPECT_FLOAT_EQ(out[3], -0.4f + 0.25f);
  EXPECT_FLOAT_EQ(out[4], 0.25f);  // the stereo clip ended after two frames
  EXPECT_FLOAT_EQ(out[5], 0.25f);
}

TEST_F(MixerTest, ALoopWrapsInsideOneBuffer) {
  auto ramp = std::make_shared<eng::AudioClip>("ramp", 1, std::vector<float>{0.1f, 0.2f, 0.3f});
  eng::AudioSource* source = MakeSource("Loop", ramp, true);
  source->Play();
  // Seven frames over three samples cross the seam twice and end on the first sample again.
  std::vector<float> out = MixOnce(source, 7);
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;
  EXPECT_FALSE(source->voices().front().finished);
}

TEST_F(MixerTest, TheSumIsScaledByTheMasterVolumeAndClipped) {
  eng::AudioSource* source = MakeSource("Crowd", nullptr);
  for (int i = 0; i < 4; ++i) source->PlayOneShot(Tone("roar", 1.0f, 0.5f));
  // Four voices of 0.5 sum to 2, clipped to 1. At master 0.25 the result is 0.5, which shows that
  // scaling comes before clipping; the other order would give 0.25.
  EXPECT_FLOAT_EQ(MixOnce(source, 1, 1.0f)[0], 1.0f);
  EXPECT_FLOAT_EQ(MixOnce(source, 1, 0.25f)[0], 0.5f);
}

TEST(DistanceFactorTest, HoldsBetweenItsBounds) {
  EXPECT_FLOAT_EQ(eng::Mixer::DistanceFactor(3.0f, 4.0f, 500.0f), 1.0f);
  // Beyond the minimum the factor is minimum over distance: 4 / 40 = 0.1.
  EXPECT_FLOAT_EQ(eng::Mixer::DistanceFactor(40.0f, 4.0f, 500.0f), 0.1f);
  EXPECT_FLOAT_EQ(eng::Mixer::DistanceFactor(40.0f, 4.0f, 2.0f), 1.0f);  // max below min
  EXPECT_GT(eng::Mixer::DistanceFactor(1.0f, 0.0f, 500.0f), 0.0f);       // no division by zero
}

}  // namespace
