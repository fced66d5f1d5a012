/*
 * Checks how saved preferences become the position, size and opacity of the touch controls. The
 * tests write through ControlSettings and read back either through ShapeOf and PlacementOf or
 * straight from eng::Prefs, which separates what is stored from what is worked out on reading.
 * Prefs is static state shared by all tests, so the fixture closes it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/content/ControlsData.h"
#include "game/input/ControlSettings.h"

namespace {

using game::ControlsData;
using game::ControlSettings;

class ControlSettingsTest : public testing::Test {
 protected:
  void SetUp() override { eng::Prefs::Close(); }
  void TearDown() override { eng::Prefs::Close(); }
  const ControlsData& data = ControlsData::Shipped();
  // Find's result is dereferenced as the fixture is built, so the shipped data must contain a
  // PunchButton.
  const ControlsData::Control& punch = *data.Find("PunchButton");
};

TEST_F(ControlSettingsTest, NothingSavedReadsAsTheDataAndWritesNoKey) {
  const ControlSettings::Placement at = ControlSettings::PlacementOf(punch);
  EXPECT_EQ(at.anchor, punch.anchor);
  EXPECT_EQ(at.centre, punch.centre);
  EXPECT_FLOAT_EQ(at.scale, 1.0f);
  EXPECT_FLOAT_EQ(at.opacity, data.defaultOpacityPercent / 100.0f);
  EXPECT_EQ(ControlSettings::Vibration(), data.vibrationDefault);
  EXPECT_EQ(ControlSettings::FloatingStick(), data.floatingStickDefault);
  EXPECT_EQ(ControlSettings::ReduceShakeAndFlashes(), data.reduceShakeDefault);
  // Checked last so that it covers all the reads above: a getter that stored its default would
  // leave a key here.
  EXPECT_TRUE(eng::Prefs::ToJson().empty());
}

TEST_F(ControlSettingsTest, ShapesStayInTheirRangesAndTheMirrorIsNeverStored) {
  struct Case {
    int size, opacity;
    int keptSize, keptOpacity;
  };
  // The first case lies in range and comes back as given; 10 and 1 must rise to the minimums, and
  // 900 must drop to the maximums.
  const Case cases[] = {{120, 60, 120, 60},
                        {10, 1, data.sizePercent.min, data.opacityPercent.min},
                        {900, 900, data.sizePercent.max, data.opacityPercent.max}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The previous pass left mirroring on, so it is switched off before the next shape is stored
    // and read.
    ControlSettings::SetMirrored(false);
    ControlSettings::SetShape(punch, {{-400, 250}, c.size, c.opacity});
    ControlSettings::Shape shape = ControlSettings::ShapeOf(punch);
    EXPECT_EQ(shape.sizePercent, c.keptSize);
    EXPECT_EQ(shape.opacityPercent, c.keptOpacity);
    // Mirroring is applied on reading: x = -400 is placed at 400 and the anchor's x becomes 1 - x,
    // while the stored key still holds -400.
    ControlSettings::SetMirrored(true);
    const ControlSettings::Placement at = ControlSettings::PlacementOf(punch);
    EXPECT_EQ(at.anchor, glm::vec2(1.0f - punch.anchor.x, punch.anchor.y));
    EXPECT_EQ(at.centre, glm::vec2(400, 250));
    EXPECT_EQ(eng::Prefs::GetInt(ControlSettings::Key("PunchButton", "x")), -400);
  }
}

TEST_F(ControlSettingsTest, AResetForgetsTheLayoutAndKeepsEveryOtherKey) {
  eng::Prefs::SetInt("cash", 1500);
  eng::Prefs::SetString("steeringmode", "wheel");
  ControlSettings::SetVibration(false);
  ControlSettings::SetMirrored(true);
  for (const ControlsData::Control& c : data.layout) ControlSettings::SetShape(c, {{1, 2}, 90, 40});
  ControlSettings::ResetLayout();
  // Comparing the whole store catches any leftover layout key. The mirror flag goes with the
  // layout, but vibration stays, saved as 0 for false.
  EXPECT_EQ(eng::Prefs::ToJson(),
            (nlohmann::json{
                {"cash", 1500}, {"steeringmode", "wheel"}, {ControlSettings::kVibration, 0}}));
}

}  // namespace
