/*
 * Checks three easing functions on the range 0 to 10 through one table of function pointers, with
 * values inside the unit interval, at its ends and beyond it.
 */
#include <gtest/gtest.h>

#include "game/fighters/MathUtilities.h"

namespace {

using game::MathUtilities;

struct EaseCase {
  const char* name;
  float (*ease)(float, float, float);
  float value;
  float expected;
};

class EasingTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, FromZeroToTen) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(c.ease(0.0f, 10.0f, c.value), c.expected, 1e-5f) << c.name << "(" << c.value << ")";
}

INSTANTIATE_TEST_SUITE_P(
    EdgeValues, EasingTest,
    testing::Values(EaseCase{"Sinerp", &MathUtilities::Sinerp, 0.5f, 7.0710680f},
                    EaseCase{"Coserp", &MathUtilities::Coserp, 0.5f, 2.9289323f},
                    EaseCase{"CoSinLerp", &MathUtilities::CoSinLerp, 0.5f, 5.0f},
                    // The curve comes before the clamp.
                    EaseCase{"Sinerp", &MathUtilities::Sinerp, 2.0f, 0.0f},
                    EaseCase{"Coserp", &MathUtilities::Coserp, 2.0f, 10.0f},
                    EaseCase{"CoSinLerp", &MathUtilities::CoSinLerp, 2.0f, 0.0f},
                    EaseCase{"Sinerp", &MathUtilities::Sinerp, 1.0f, 10.0f},
                    EaseCase{"Coserp", &MathUtilities::Coserp, 0.0f, 0.0f}));

}  // namespace
