/*
 * Reads the touch controls' layout and feel settings from JSON. FromJson starts from BuiltIn and
 * lets each Read helper overwrite its part, so an optional key that is absent keeps its built-in
 * value. The helpers return an empty string for success or a message, and each caller puts its own
 * key in front, which gives paths such as "vibration.blowLanded.strength: at most 1". The caller's
 * object is assigned only after every part has passed.
 */
#include "game/content/ControlsData.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

// Unlike the optional readers below, a missing key is an error here, since a control has no
// default position to fall back on.
std::string ReadVec2(const nlohmann::json& doc, const char* key, glm::vec2& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return fmt::format("{}: missing", key);
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return fmt::format("{}: expected [x, y]", key);
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return "";
}

std::string ReadControl(const std::string& widget, const nlohmann::json& doc,
                        ControlsData::Control& out) {
  if (!doc.is_object()) return "expected an object";
  out.widget = widget;
  if (std::string why = ReadVec2(doc, "anchor", out.anchor); !why.empty()) return why;
  // Compared exactly, which is fine for whole numbers: 0 and 1 are the two sides, and 0.5 is
  // refused.
  if (out.anchor.x != 0.0f && out.anchor.x != 1.0f) return "anchor: x must be 0 or 1 (a side)";
  if (std::string why = ReadVec2(doc, "centre", out.centre); !why.empty()) return why;
  return DataFile::ReadNumber(doc, "size", out.size, 1.0f);
}

// An absent key is a success that leaves out untouched. A fraction such as 2.5 is refused, not
// rounded.
std::string ReadInt(const nlohmann::json& doc, const char* key, int& out, int least) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_number_integer() || it->get<int>() < least) {
    return fmt::format("{}: expected a whole number of at least {}", key, least);
  }
  out = it->get<int>();
  return "";
}

std::string ReadBool(const nlohmann::json& doc, const char* key, bool& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_boolean()) return fmt::format("{}: expected true or false", key);
  out = it->get<bool>();
  return "";
}

std::string ReadRange(const nlohmann::json& doc, const char* key, ControlsData::Range& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_object()) return fmt::format("{}: expected an object", key);
  // The whole list is evaluated, left to right, before the loop starts, so all three reads run
  // even if the first fails; the loop then reports the earliest error.
  for (std::string why : {ReadInt(*it, "min", out.min, 1), ReadInt(*it, "max", out.max, 1),
                          ReadInt(*it, "step", out.step, 1)}) {
    if (!why.empty()) return fmt::format("{}.{}", key, why);
  }
  // Checked after the reads, so a file giving only one end is also held against the default of the
  // other.
  if (out.min > out.max) return fmt::format("{}: min is above max", key);
  return "";
}

std::string ReadBuzz(const nlohmann::json& doc, const char* key, ControlsData::Buzz& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_object()) return fmt::format("{}: expected an object", key);
  std::string why = ReadInt(*it, "milliseconds", out.milliseconds, 0);
  if (why.empty()) why = DataFile::ReadNumber(*it, "strength", out.strength);
  // The upper limit is tested here, after the value is stored; that does no harm, as FromJson
  // drops its working copy on any error.
  if (why.empty() && out.strength > 1.0f) why = "strength: at most 1";
  return why.empty() ? "" : fmt::format("{}.{}", key, why);
}

std::string ReadLayout(const nlohmann::json& doc, ControlsData& data) {
  auto layout = doc.find("layout");
  if (layout == doc.end() || !layout->is_object() || layout->empty()) {
    return "layout: expected an object of controls by widget name";
  }
  // The file's layout replaces the built-in one instead of merging with it, so a control left out
  // of the file is left out of the layout.
  data.layout.clear();
  for (auto it = layout->begin(); it != layout->end(); ++it) {
    ControlsData::Control control;
    if (std::string why = ReadControl(it.key(), it.value(), control); !why.empty()) {
      return fmt::format("layout.{}.{}", it.key(), why);
    }
    data.layout.push_back(control);
  }
  return "";
}

std::string ReadVibration(const nlohmann::json& doc, ControlsData& data) {
  auto it = doc.find("vibration");
  if (it == doc.end()) return "";
  if (!it->is_object()) return "vibration: expected an object";
  for (std::string why :
       {ReadBool(*it, "default", data.vibrationDefault),
        ReadBuzz(*it, "blowLanded", data.blowLanded), ReadBuzz(*it, "blowTaken", data.blowTaken),
        ReadBuzz(*it, "knockDown", data.knockDown)}) {
    if (!why.empty()) return "vibration." + why;
  }
  return "";
}

std::string ReadFloatingStick(const nlohmann::json& doc, ControlsData& data) {
  auto it = doc.find("floatingStick");
  if (it == doc.end()) return "";
  if (!it->is_object()) return "floatingStick: expected an object";
  std::string why = ReadBool(*it, "default", data.floatingStickDefault);
  if (why.empty()) why = DataFile::ReadNumber(*it, "zoneWidth", data.floatingZoneWidth, 0.05f);
  // The zone is at most the full width, 1; the smallest value is passed to ReadNumber above.
  if (why.empty() && data.floatingZoneWidth > 1.0f) why = "zoneWidth: at most 1";
  return why.empty() ? "" : "floatingStick." + why;
}

std::string ReadFade(const nlohmann::json& doc, ControlsData& data) {
  auto it = doc.find("fadeOut");
  if (it == doc.end()) return "";
  if (!it->is_object()) return "fadeOut: expected an object";
  std::string why = DataFile::ReadNumber(*it, "alpha", data.fadedAlpha);
  if (why.empty() && data.fadedAlpha > 1.0f) why = "alpha: at most 1";
  if (why.empty()) why = DataFile::ReadNumber(*it, "seconds", data.fadeSeconds);
  return why.empty() ? "" : "fadeOut." + why;
}

}  // namespace

// Loaded on the first call and kept for the rest of the run, so the data directory must be set by
// then and later edits to the file are not seen.
const ControlsData& ControlsData::Shipped() {
  static const ControlsData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

ControlsData ControlsData::Load(const std::filesystem::path& file) {
  return DataFile::Load<ControlsData>(file, "controls", "the built-in layout is used", BuiltIn);
}

ControlsData ControlsData::BuiltIn() {
  ControlsData data;
  // The four buttons form a square grid 160 apart; at a size of 140 that leaves 20 between
  // neighbours. Their negative x offsets count back from the right side.
  data.layout = {{"Joystick", {0, 0}, {200, 190}, 270},
                 {"PunchButton", {1, 0}, {-270, 110}, 140},
                 {"KickButton", {1, 0}, {-110, 110}, 140},
                 {"DefendButton", {1, 0}, {-270, 270}, 140},
                 {"JumpButton", {1, 0}, {-110, 270}, 140}};
  return data;
}

std::string ControlsData::FromJson(const nlohmann::json& doc, ControlsData& out) {
  if (!doc.is_object()) return "expected an object";
  ControlsData data = BuiltIn();
  for (std::string why : {ReadLayout(doc, data), ReadRange(doc, "sizePercent", data.sizePercent),
                          ReadRange(doc, "opacityPercent", data.opacityPercent)}) {
    if (!why.empty()) return why;
  }
  // The default is read apart from the range because it lives in its own field. ReadRange has
  // already refused an opacityPercent that is not an object.
  if (auto it = doc.find("opacityPercent"); it != doc.end()) {
    if (std::string why = ReadInt(*it, "default", data.defaultOpacityPercent, 1); !why.empty()) {
      return "opacityPercent." + why;
    }
  }
  for (std::string why :
       {ReadFloatingStick(doc, data), ReadVibration(doc, data),
        ReadBool(doc, "reduceShakeDefault", data.reduceShakeDefault), ReadFade(doc, data)}) {
    if (!why.empty()) return why;
  }
  // Reached only with no error, so a refused document never leaves out half changed.
  out = std::move(data);
  return "";
}

// Gives null for a name not in the layout, which callers have to expect because the file decides
// what is in it. The pointer is good only while this object and its layout stay unchanged.
const ControlsData::Control* ControlsData::Find(const std::string& widget) const {
  for (const Control& c : layout) {
    if (c.widget == widget) return &c;
  }
  return nullptr;
}

}  // namespace game
