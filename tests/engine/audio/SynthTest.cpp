/*
 * Renders the standard clips and checks measurable properties: length, peak, repeatability, smooth
 * loops and mutual difference. Most tests fetch clips through a cache that lasts for the program,
 * so a clip is shared between tests. The repeatability test goes past the cache and renders again,
 * to compare the new samples with the cached ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

namespace {

// Expected shape of a clip, with lengths in seconds. The ranges are wide, so a sound can be
// retuned without touching the test.
struct ClipCase {
  const char* name;
  int channels;
  float minLength, maxLength;
};

// Rendered once for the whole program: the music takes a while under the sanitizers.
std::shared_ptr<eng::AudioClip> Rendered(const std::string& name) {
  static std::map<std::string, std::shared_ptr<eng::AudioClip>> rendered;
  // A new name inserts a null pointer, which the next lines fill through this reference. If the
  // clip is not found the null stays, and the next call tries again.
  auto& clip = rendered[name];
  if (!clip) {
    // Empties the shared clip list before filling it again. Clips cached earlier survive this,
    // since the map holds its own shared pointers to them.
    eng::AudioClips::Clear();
    eng::AudioClips::AddStandardClips("/nonexistent");
    clip = eng::AudioClips::Get(name);
  }
  return clip;
}

class SynthClipTest : public ::testing::TestWithParam<ClipCase> {};
class SynthLoopTest : public ::testing::TestWithParam<const char*> {};

// Largest change between neighbouring samples of one channel, stepping over the interleaved
// others. A clip of fewer than two frames gives 0.
float LargestStep(const eng::AudioClip& clip, int channel) {
  const auto& s = clip.samples();
  const int c = clip.channels();
  float largest = 0.0f;
  for (std::int64_t i = 1; i < clip.frames(); ++i) {
    largest = std::max(largest, std::abs(s[i * c + channel] - s[(i - 1) * c + channel]));
  }
  return largest;
}

TEST_P(SynthClipTest, IsAudibleWithinRangeAndTheSameEveryTime) {
  const ClipCase& want = GetParam();
  std::shared_ptr<eng::AudioClip> clip = Rendered(want.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), want.name);
  EXPECT_EQ(clip->channels(), want.channels);
  EXPECT_GE(clip->length(), want.minLength);
  EXPECT_LE(clip->length(), want.maxLength);
  float peak = 0.0f;
  for (float x : clip->samples()) {
    // Asserted before the sample is used, because a NaN would slip through std::max and leave the
    // peak looking normal.
    ASSERT_TRUE(std::isfinite(x));
    peak = std::max(peak, std::abs(x));
  }
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 1.0f);

  eng::AudioClips::Clear();
  eng::AudioClips::AddStandardClips("/nonexistent");
  // Compared sample for sample with no tolerance, so noise in a clip has to come from a fixed
  // seed.
  EXPECT_EQ(eng::AudioClips::Get(want.name)->samples(), clip->samples());
}

TEST_P(SynthLoopTest, HasNoJumpAtItsSeam) {
  std::shared_ptr<eng::AudioClip> clip = Rendered(GetParam());
  const auto& s = clip->samples();
  const int c = clip->channels();
  for (int channel = 0; channel < c; ++channel) {
    // When a loop goes round, the last frame is followed by the first. That step may be no larger
    // than the largest one inside the clip, where a bigger one would be heard as a click.
    float seam = std::abs(s[channel] - s[(clip->frames() - 1) * c + channel]);
    EXPECT_LE(seam, LargestStep(*clip, channel)) << "channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SynthClipTest,
    ::testing::Values(ClipCase{"PunchLight", 1, 0.1f, 0.4f}, ClipCase{"PunchHeavy", 1, 0.2f, 0.6f},
                      ClipCase{"Kick", 1, 0.2f, 0.6f}, ClipCase{"BlockedHit", 1, 0.1f, 0.5f},
                      ClipCase{"Slap", 1, 0.1f, 0.4f}, ClipCase{"BodyDrop", 1, 0.4f, 1.2f},
                      ClipCase{"Whoosh", 1, 0.2f, 0.6f}, ClipCase{"BatHit", 1, 0.2f, 0.6f},
                      ClipCase{"KnifeHit", 1, 0.2f, 0.6f}, ClipCase{"BallHit", 1, 0.2f, 0.6f},
                      ClipCase{"Pickup", 1, 0.2f, 0.8f}, ClipCase{"PropBreak", 1, 0.4f, 1.5f},
                      ClipCase{"RingBell", 1, 1.0f, 4.0f}, ClipCase{"CrowdBed", 2, 4.0f, 12.0f},
                      ClipCase{"CrowdCheer", 2, 1.5f, 5.0f}, ClipCase{"TimerTick", 1, 0.03f, 0.2f},
                      ClipCase{"Click", 1, 0.02f, 0.2f}, ClipCase{"MusicLoop", 2, 4.0f, 16.0f},
                      ClipCase{"FightMusic", 2, 4.0f, 16.0f}, ClipCase{"FightCall", 1, 0.5f, 2.5f},
                      ClipCase{"LevelComplete", 1, 0.5f, 3.0f},
                      ClipCase{"LevelFailed", 1, 0.5f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The clips meant to go round; the others may end at a different level from the one they start at.
INSTANTIATE_TEST_SUITE_P(Loops, SynthLoopTest,
                         ::testing::Values("CrowdBed", "MusicLoop", "FightMusic"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SynthTest, HitsOfDifferentWeightSoundDifferent) {
  auto light = eng::Synth::PunchLight();
  auto heavy = eng::Synth::PunchHeavy();
  EXPECT_GT(heavy->length(), light->length());
  // The heavy clip is cut to the light one's length, since vectors of different sizes would differ
  // anyway. This relies on the heavy clip being the longer one.
  EXPECT_NE(light->samples(), std::vector<float>(heavy->samples().begin(),
                                                 heavy->samples().begin() +
                                                     static_cast<long>(light->samples().size())));
}

// Each action of a fight has a sound of its own: no two of them are near
// copies (their waveforms correlate little), and the fight's music is not the menu's.
TEST(SynthTest, EveryActionOfAFightSoundsDifferent) {
  const char* const actions[] = {"PunchLight", "PunchHeavy", "Kick",     "BlockedHit",
                                 "BodyDrop",   "BatHit",     "KnifeHit", "BallHit",
                                 "Slap",       "Whoosh",     "Pickup",   "PropBreak"};
  // Normalised correlation over the shorter length: 1 for the same waveform at whatever loudness,
  // near 0 for unrelated ones. Samples are paired by index, so both clips need the same number of
  // channels; the actions are mono and the two music clips stereo.
  auto similarity = [](const eng::AudioClip& a, const eng::AudioClip& b) {
    const std::size_t n = std::min(a.samples().size(), b.samples().size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
      ab += a.samples()[i] * b.samples()[i];
      aa += a.samples()[i] * a.samples()[i];
      bb += b.samples()[i] * b.samples()[i];
    }
    // The absolute value makes an inverted copy count as a copy. The small constant avoids
    // dividing zero by zero when a clip is silent.
    return std::abs(ab) / std::sqrt(aa * bb + 1e-12);
  };
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    // Starting at i + 1 compares each pair once and leaves out a clip against itself, which would
    // give 1.
    for (std::size_t j = i + 1; j < std::size(actions); ++j) {
      EXPECT_LT(similarity(*Rendered(actions[i]), *Rendered(actions[j])), 0.5)
          << actions[i] << " and " << actions[j];
    }
  }
  EXPECT_LT(similarity(*Rendered("MusicLoop"), *Rendered("FightMusic")), 0.5);
}

}  // namespace
