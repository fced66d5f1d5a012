/*
 * Reads the optional build and costume keys of a look from JSON, and compares two looks by main
 * colour. The small readers, one per kind of value, share a contract: an absent key returns "" and
 * leaves its target alone, a bad value returns a message naming the key, a sound one is stored.
 * Read runs them on a working copy and hands that over once no message came back, so a failed read
 * leaves the caller's look as it was.
 */
#include "game/content/FighterCostume.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace game {

namespace {

using nlohmann::json;

// Keep in step with the names Read looks up: Read passes over a key it does not know, so IsKey is
// how a caller can notice one.
constexpr std::array<std::string_view, 14> kKeys = {
    "belly", "muscle", "limbs", "attire", "pattern", "hair", "beard", "hairColour", "tape",
    "mask", "facePaint", "kneePads", "elbowPads", "wristTape"};

// Both limits are allowed. A muscle of 1.7 gives "muscle: expected a number from 0.6 to 1.6".
std::string Number(const json& look, const char* key, float low, float high, float& out) {
  auto it = look.find(key);
  if (it == look.end()) return "";
  if (!it->is_number() || it->get<float>() < low || it->get<float>() > high)
    return fmt::format("{}: expected a number from {} to {}", key, low, high);
  out = it->get<float>();
  return "";
}

std::string Choice(const json& look, const char* key, std::vector<std::string_view> choices,
                   std::string& out) {
  auto it = look.find(key);
  if (it == look.end()) return "";
  if (it->is_string() &&
      std::find(choices.begin(), choices.end(), it->get<std::string>()) != choices.end()) {
    out = it->get<std::string>();
    return "";
  }
  return fmt::format("{}: expected one of {}", key, fmt::join(choices, ", "));
}

std::string Switch(const json& look, const char* key, bool& out) {
  auto it = look.find(key);
  if (it == look.end()) return "";
  if (!it->is_boolean()) return fmt::format("{}: expected true or false", key);
  out = it->get<bool>();
  return "";
}

// Filled in a local first, so a bad third number cannot leave `out` half changed; alpha stays 1.
std::string Colour(const json& look, const char* key, glm::vec4& out) {
  auto it = look.find(key);
  if (it == look.end()) return "";
  if (!it->is_array() || it->size() != 3) return fmt::format("{}: expected three numbers 0..1", key);
  glm::vec4 c{1.0f};
  for (int i = 0; i < 3; ++i) {
    const json& v = (*it)[static_cast<std::size_t>(i)];
    if (!v.is_number() || v.get<float>() < 0.0f || v.get<float>() > 1.0f)
      return fmt::format("{}: expected three numbers 0..1", key);
    c[i] = v.get<float>();
  }
  out = c;
  return "";
}

}  // namespace

// Straight-line distance: 0.1 apart in all three channels is about 0.17, a match, while 0.2 in all
// three is about 0.35 and is not.
bool FighterCostume::Resembles(const FighterLook& a, const FighterLook& b) {
  constexpr float kNear = 0.3f;  // apart in red, green and blue, 0..1 each
  return glm::distance(glm::vec3(a.primary), glm::vec3(b.primary)) < kNear;
}

bool FighterCostume::IsKey(const std::string& key) {
  return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

std::string FighterCostume::Read(const json& look, FighterLook& out) {
  if (!look.is_object()) return "expected an object";
  FighterLook l = out;
  // Every reader runs, in this order, before the first message is tested; of several bad keys the
  // earliest listed is reported.
  for (std::string why : {
           Number(look, "belly", 0.0f, 1.0f, l.belly),
           Number(look, "muscle", 0.6f, 1.6f, l.muscle),
           Number(look, "limbs", 0.85f, 1.15f, l.limbs),
           Choice(look, "attire", {"trunks", "singlet", "tights"}, l.attire),
           Choice(look, "pattern", {"plain", "stripe", "bands"}, l.pattern),
           Choice(look, "hair", {"short", "long", "mohawk", "bald"}, l.hair),
           Choice(look, "beard", {"none", "full", "goatee"}, l.beard),
           Colour(look, "hairColour", l.hairColour),
           Colour(look, "tape", l.tape),
           Switch(look, "mask", l.mask),
           Switch(look, "facePaint", l.facePaint),
           Switch(look, "kneePads", l.kneePads),
           Switch(look, "elbowPads", l.elbowPads),
           Switch(look, "wristTape", l.wristTape),
       }) {
    if (!why.empty()) return why;
  }
  out = l;
  return "";
}

}  // namespace game
