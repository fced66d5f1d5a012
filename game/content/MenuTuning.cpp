/*
 * Reads the menu timings from JSON and checks that they lie in range. Faults travel as text:
 * ReadWithin names the object and key, FromJson returns the first such message, and an empty
 * string means success. FromJson fills a copy and assigns it last, so a rejected document leaves
 * the caller's values as they were.
 */
#include "game/content/MenuTuning.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

// A missing object is no fault: out keeps its value and the result is empty. Out is written only
// once both bounds have passed.
std::string ReadWithin(const nlohmann::json& doc, const char* object, const char* key, float& out,
                       float least, float most) {
  auto group = doc.find(object);
  if (group == doc.end()) return "";
  if (!group->is_object()) return std::string(object) + ": expected an object";
  float value = out;
  if (std::string why = DataFile::ReadNumber(*group, key, value, least); !why.empty()) {
    return std::string(object) + "." + why;
  }
  if (value > most) {
    return fmt::format("{}.{}: expected a number of at most {}", object, key, most);
  }
  out = value;
  return "";
}

}  // namespace

const MenuTuning& MenuTuning::Shipped() {
  // The local static loads the file on the first call, so later edits to it show only after a
  // restart.
  static const MenuTuning tuning = Load(eng::Resources::dataDirectory() / kFileName);
  return tuning;
}

MenuTuning MenuTuning::Load(const std::filesystem::path& file) {
  return DataFile::Load<MenuTuning>(file, "menus", "the menus use their built-in timings",
                                    [] { return MenuTuning{}; });
}

std::string MenuTuning::FromJson(const nlohmann::json& doc, MenuTuning& out) {
  if (!doc.is_object()) return "expected an object";
  MenuTuning read = out;
  if (std::string why =
          ReadWithin(doc, "rewardCountUp", "delaySeconds", read.rewardDelaySeconds, 0.0f, 5.0f);
      !why.empty()) {
    return why;
  }
  if (std::string why =
          ReadWithin(doc, "rewardCountUp", "countSeconds", read.rewardCountSeconds, 0.0f, 5.0f);
      !why.empty()) {
    return why;
  }
  if (std::string why = ReadWithin(doc, "turntable", "degreesPerSecond",
                                   read.turntableDegreesPerSecond, 0.0f, 360.0f);
      !why.empty()) {
    return why;
  }
  out = read;
  return "";
}

}  // namespace game
