/*
 * Tests the reading of the touch controls' layout and limits, with no scene involved. The shipped
 * file is loaded and its values are checked against each other, so an edit to the data that breaks
 * their relations fails here. Small documents built in memory then check that a fault is reported
 * with the path of the offending key.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ControlsData.h"

namespace {

using game::ControlsData;
using nlohmann::json;

TEST(ControlsData, TheShippedFileHoldsEveryControlAndSensibleLimits) {
  std::string why;
  const ControlsData data =
      ControlsData::Load(std::string(TURNBUCKLE_DATA_DIR) + "/" + ControlsData::kFileName);
  for (const char* widget :
       {"Joystick", "PunchButton", "KickButton", "DefendButton", "JumpButton"}) {
    const ControlsData::Control* c = data.Find(widget);
    ASSERT_NE(c, nullptr) << widget;
    // A thumb covers about 110 units: the smallest size still takes one.
    EXPECT_GE(c->size * data.sizePercent.min / 100.0f, 110.0f) << widget;
  }
  EXPECT_LE(data.opacityPercent.min, data.defaultOpacityPercent);
  EXPECT_GE(data.opacityPercent.max, data.defaultOpacityPercent);
  // The buzzes must grow strictly longer from a blow landed to a blow taken to a knockdown; equal
  // lengths fail.
  EXPECT_LT(data.blowLanded.milliseconds, data.blowTaken.milliseconds);
  EXPECT_LT(data.blowTaken.milliseconds, data.knockDown.milliseconds);
}

TEST(ControlsData, AFaultInTheFileIsNamedByItsPlace) {
  const json good = {
      {"layout", {{"Joystick", {{"anchor", {0, 0}}, {"centre", {200, 190}}, {"size", 270}}}}}};
  struct Case {
    const char* what;
    json patch;
    const char* fault;  // "" reads
  };
  const Case cases[] = {
      {"the least file", json::object(), ""},
      {"no layout", {{"layout", nullptr}}, "layout: expected an object of controls by widget name"},
      {"a side that is not one",
       {{"layout", {{"Joystick", {{"anchor", {0.5, 0}}, {"centre", {1, 1}}}}}}},
       "layout.Joystick.anchor: x must be 0 or 1 (a side)"},
      {"a centre without y",
       {{"layout", {{"Joystick", {{"anchor", {0, 0}}, {"centre", {1}}}}}}},
       "layout.Joystick.centre: expected [x, y]"},
      {"a range upside down",
       {{"sizePercent", {{"min", 150}, {"max", 90}}}},
       "sizePercent: min is above max"},
      {"a buzz of negative length",
       {{"vibration", {{"knockDown", {{"milliseconds", -5}}}}}},
       "vibration.knockDown.milliseconds: expected a whole number of at least 0"},
      {"a buzz too strong",
       {{"vibration", {{"blowTaken", {{"strength", 2}}}}}},
       "vibration.blowTaken.strength: at most 1"},
      {"a zone wider than the screen",
       {{"floatingStick", {{"zoneWidth", 1.5}}}},
       "floatingStick.zoneWidth: at most 1"},
      {"a switch that is no switch",
       {{"reduceShakeDefault", "yes"}},
       "reduceShakeDefault: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json doc = good;
    // A merge patch goes into objects key by key, so the joystick keeps its size when only its
    // anchor and centre are given. Arrays are replaced whole, and a null removes the key, which is
    // how the "no layout" case is made.
    doc.merge_patch(c.patch);
    ControlsData out;
    EXPECT_EQ(ControlsData::FromJson(doc, out), c.fault);
  }
}

}  // namespace
