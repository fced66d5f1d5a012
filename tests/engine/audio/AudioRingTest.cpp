/*
 * Checks the ring's order, wrap and limits with numbered stereo frames, so a lost, repeated or
 * swapped sample shows in the values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioRing.h"

namespace {

// The right channel is the left one negated: Frames(4, 2) gives 4, -4, 5, -5.
std::vector<float> Frames(float first, int count) {
  std::vector<float> v;
  for (int i = 0; i < count; ++i) {
    v.push_back(first + i);
    v.push_back(-(first + i));
  }
  return v;
}

TEST(AudioRingTest, ReadsBackInOrderAcrossTheWrap) {
  eng::AudioRing ring(4);
  std::vector<float> out(6);
  ASSERT_EQ(ring.Write(Frames(1, 3).data(), 3), 3);
  ASSERT_EQ(ring.Read(out.data(), 2), 2);
  // One frame is still queued, so three more fill the ring of 4 exactly.
  ASSERT_EQ(ring.Write(Frames(4, 3).data(), 3), 3);  // wraps past the end
  ASSERT_EQ(ring.Read(out.data(), 3), 3);
  EXPECT_EQ(out, (std::vector<float>{3, -3, 4, -4, 5, -5}));
  EXPECT_EQ(ring.queued(), 1);
}

TEST(AudioRingTest, AStarvedReadIsPaddedWithSilenceAndAFullRingDropsTheRest) {
  eng::AudioRing ring(2);
  EXPECT_EQ(ring.Write(Frames(1, 3).data(), 3), 2);
  // Filled with 7 so that the trailing zeros must have been written by Read.
  std::vector<float> out(6, 7.0f);
  EXPECT_EQ(ring.Read(out.data(), 3), 2);
  EXPECT_EQ(out, (std::vector<float>{1, -1, 2, -2, 0, 0}));
}

}  // namespace
