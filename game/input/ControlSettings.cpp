/*
 * Reads and writes the player's control preferences straight through eng::Prefs, keeping no copy
 * here, so each getter reflects what is stored at that moment. Layout reads run from ShapeOf,
 * which fills missing keys from the data and limits the percentages, to PlacementOf, which turns
 * them into factors and applies the mirror last. SetShape writes the same four keys and knows
 * nothing of the mirror, so its caller must hand it a right-handed centre.
 */
#include "game/input/ControlSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Prefs.h"

namespace game {

namespace {

const ControlsData& Data() {
  return ControlsData::Shipped();
}

// Prefs holds the switch as an integer; whatever is not 0 counts as on.
bool Switch(const char* key, bool byDefault) {
  return eng::Prefs::GetInt(key, byDefault ? 1 : 0) != 0;
}

void SetSwitch(const char* key, bool on) {
  eng::Prefs::SetInt(key, on ? 1 : 0);
}

// Must name each part that ShapeOf reads and SetShape writes, or ResetLayout would leave the extra
// key behind.
constexpr const char* kParts[] = {"x", "y", "size", "opacity"};

}  // namespace

bool ControlSettings::Mirrored() {
  return Switch(kMirror, false);
}

void ControlSettings::SetMirrored(bool on) {
  SetSwitch(kMirror, on);
}

bool ControlSettings::FloatingStick() {
  return Switch(kFloatingStick, Data().floatingStickDefault);
}

void ControlSettings::SetFloatingStick(bool on) {
  SetSwitch(kFloatingStick, on);
}

bool ControlSettings::Vibration() {
  return Switch(kVibration, Data().vibrationDefault);
}

void ControlSettings::SetVibration(bool on) {
  SetSwitch(kVibration, on);
}

bool ControlSettings::ReduceShakeAndFlashes() {
  return Switch(kReduceShake, Data().reduceShakeDefault);
}

void ControlSettings::SetReduceShakeAndFlashes(bool on) {
  SetSwitch(kReduceShake, on);
}

std::string ControlSettings::Key(const std::string& widget, const char* part) {
  return "controls." + widget + "." + part;
}

ControlSettings::Shape ControlSettings::ShapeOf(const ControlsData::Control& control) {
  const ControlsData& data = Data();
  const auto read = [&](const char* part, int byDefault) {
    return eng::Prefs::GetInt(Key(control.widget, part), byDefault);
  };
  Shape shape;
  // Centres are stored in whole units, so the default is rounded as well: a designed x of 120.5
  // reads as 121. Unlike the percentages, x and y have no limits here.
  shape.centre = {static_cast<float>(read("x", static_cast<int>(std::lround(control.centre.x)))),
                  static_cast<float>(read("y", static_cast<int>(std::lround(control.centre.y))))};
  // Limited on reading as well as on writing, so a stored value outside the data's present range
  // still gives a usable one.
  shape.sizePercent = std::clamp(read("size", 100), data.sizePercent.min, data.sizePercent.max);
  shape.opacityPercent = std::clamp(read("opacity", data.defaultOpacityPercent),
                                    data.opacityPercent.min, data.opacityPercent.max);
  return shape;
}

void ControlSettings::SetShape(const ControlsData::Control& control, Shape shape) {
  const ControlsData& data = Data();
  eng::Prefs::SetInt(Key(control.widget, "x"), static_cast<int>(std::lround(shape.centre.x)));
  eng::Prefs::SetInt(Key(control.widget, "y"), static_cast<int>(std::lround(shape.centre.y)));
  eng::Prefs::SetInt(Key(control.widget, "size"),
                     std::clamp(shape.sizePercent, data.sizePercent.min, data.sizePercent.max));
  eng::Prefs::SetInt(
      Key(control.widget, "opacity"),
      std::clamp(shape.opacityPercent, data.opacityPercent.min, data.opacityPercent.max));
}

// Percentages become factors here: a size of 80 gives a scale of 0.8.
ControlSettings::Placement ControlSettings::PlacementOf(const ControlsData::Control& control) {
  const Shape shape = ShapeOf(control);
  Placement placement{control.anchor, shape.centre, shape.sizePercent / 100.0f,
                      shape.opacityPercent / 100.0f};
  return Mirrored() ? Mirror(placement) : placement;
}

// An anchor x of 1 with a centre x of -120 becomes anchor 0 with centre 120; y stays as it is.
// Mirroring twice gives the first placement back.
ControlSettings::Placement ControlSettings::Mirror(Placement placement) {
  placement.anchor.x = 1.0f - placement.anchor.x;
  placement.centre.x = -placement.centre.x;
  return placement;
}

// Deletes the keys instead of writing defaults, so the controls follow the data again. The
// floating stick, vibration and reduced shake switches are left alone.
void ControlSettings::ResetLayout() {
  for (const ControlsData::Control& control : Data().layout) {
    for (const char* part : kParts) eng::Prefs::DeleteKey(Key(control.widget, part));
  }
  eng::Prefs::DeleteKey(kMirror);
}

}  // namespace game
