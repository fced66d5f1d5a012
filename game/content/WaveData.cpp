/*
 * Turns a parsed JSON document into checked wave data and reports problems as returned text, where
 * an empty string means success. FromJson takes the shared settings from the defaults, reads the
 * document's own over them, then the attack names, then the waves in order, and stops at the first
 * problem. A message gains its path on the way up, so a missing side length in the third wave
 * reads "waves[2].area.size: missing". The result is built in a local object and moved out last,
 * so a rejected document leaves the caller's data as it was.
 */
#include "game/content/WaveData.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

// An area has no size or place of its own to fall back on.
std::string ReadRequiredVec3(const json& doc, const char* key, glm::vec3& out) {
  if (!doc.contains(key)) return fmt::format("{}: missing", key);
  return DataFile::ReadVec3(doc, key, out);
}

std::string ReadArea(const json& doc, WaveData::Area& out) {
  if (!doc.is_object()) return "area: expected {\"centre\": [x, y, z], \"size\": [x, y, z]}";
  // Both reads run before the loop looks at either result; when both fail, the centre is the one
  // reported.
  for (std::string why :
       {ReadRequiredVec3(doc, "centre", out.centre), ReadRequiredVec3(doc, "size", out.size)}) {
    if (!why.empty()) return "area." + why;
  }
  // One flat side is enough to refuse the box: {4, 0, 4} fails on y.
  if (out.size.x <= 0.0f || out.size.y <= 0.0f || out.size.z <= 0.0f) {
    return "area.size: every side must be above 0";
  }
  return "";
}

// A key left out leaves the optional unset, which is how a wave says that the opponents' own
// tuning holds. For an int, 2.5 and even 5.0 are refused because JSON stores both as floating
// point, and 3000000000 is refused for being above 2147483647.
template <typename T>
std::string ReadOptional(const json& doc, const char* key, T low, std::optional<T>& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  const bool wellTyped = std::is_integral_v<T> ? it->is_number_integer() : it->is_number();
  // Compared before the cast: a 64-bit count would otherwise wrap to a small one.
  if (!wellTyped || it->get<double>() < low ||
      it->get<double>() > static_cast<double>(std::numeric_limits<T>::max())) {
    return fmt::format("{}: expected a {} of at least {}", key,
                       std::is_integral_v<T> ? "whole number" : "number", low);
  }
  out = it->get<T>();
  return "";
}

std::string ReadWave(const json& doc, WaveData::Wave& out) {
  if (!doc.is_object()) return "expected an object";
  if (auto it = doc.find("WaveName"); it != doc.end()) {
    if (!it->is_string()) return "WaveName: expected a string";
    out.WaveName = it->get<std::string>();
  }
  auto count = doc.find("opponents");
  // The type is tested before the value is read, and the value is compared as 64 bits before line
  // order lets it shrink to an int.
  if (count == doc.end() || !count->is_number_integer() || count->get<std::int64_t>() < 1 ||
      count->get<std::int64_t>() > WaveData::kMostOpponents) {
    return fmt::format("opponents: expected a whole number from 1 to {}", WaveData::kMostOpponents);
  }
  out.opponents = count->get<int>();
  auto x = doc.find("enterX");
  if (x == doc.end() || !x->is_number()) return "enterX: expected a number";
  out.enterX = x->get<float>();
  if (auto it = doc.find("area"); it != doc.end()) {
    WaveData::Area area;
    if (std::string why = ReadArea(*it, area); !why.empty()) return why;
    out.area = area;
  }
  // All three are read before the first message is looked at, so maxHp is reported ahead of the
  // other two.
  for (std::string why : {ReadOptional(doc, "maxHp", 1, out.maxHp),
                          ReadOptional(doc, "attackInterval", 0.0f, out.attackInterval),
                          ReadOptional(doc, "defendChance", 0.0f, out.defendChance)}) {
    if (!why.empty()) return why;
  }
  if (auto it = doc.find("canDefendDuringAttack"); it != doc.end()) {
    if (!it->is_boolean()) return "canDefendDuringAttack: expected true or false";
    out.canDefendDuringAttack = it->get<bool>();
  }
  return "";
}

// Names are appended as they are read, so a bad entry leaves the earlier ones in the list;
// FromJson drops its whole local object in that case. Repeats are kept, since they carry weight.
std::string ReadAttackNames(const json& doc, std::vector<std::string>& out) {
  const char* expected = "attacks: expected a list of attack names";
  if (!doc.is_array() || doc.empty()) return expected;
  for (const json& name : doc) {
    if (!name.is_string() || name.get<std::string>().empty()) return expected;
    out.push_back(name.get<std::string>());
  }
  return "";
}

}  // namespace

// Works in place: a key left out keeps the value already there, and keys read before a failing one
// stay changed. A caller that needs all or nothing must pass a copy, as FromJson does.
std::string WaveData::ReadSettings(const json& doc, WaveData& out) {
  if (auto it = doc.find("MaxAttackers"); it != doc.end()) {
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > WaveData::kMostOpponents) {
      return fmt::format("MaxAttackers: expected a whole number from 1 to {}",
                         WaveData::kMostOpponents);
    }
    out.MaxAttackers = it->get<int>();
  }
  if (auto it = doc.find("activateSlowMotionOnLastHit"); it != doc.end()) {
    if (!it->is_boolean()) return "activateSlowMotionOnLastHit: expected true or false";
    out.activateSlowMotionOnLastHit = it->get<bool>();
  }
  if (auto it = doc.find("effectDuration"); it != doc.end()) {
    if (!it->is_number() || it->get<float>() < 0.0f) {
      return "effectDuration: expected a number of at least 0";
    }
    out.effectDuration = it->get<float>();
  }
  for (auto [key, field] : {std::pair{"entranceSeconds", &out.entranceSeconds},
                            std::pair{"entranceClearance", &out.entranceClearance}}) {
    if (auto it = doc.find(key); it != doc.end()) {
      if (!it->is_number() || it->get<float>() < 0.0f) {
        return fmt::format("{}: expected a number of at least 0", key);
      }
      *field = it->get<float>();
    }
  }
  return "";
}

std::string WaveData::FromJson(const json& doc, WaveData& out) {
  return FromJson(doc, out, WaveData{});
}

std::string WaveData::FromJson(const json& doc, WaveData& out, const WaveData& defaults) {
  if (!doc.is_object()) return "expected an object";
  // Only the five shared settings come from the defaults. Attacks and waves start empty, so a
  // document without "attacks" means the opponents' own list, whatever the defaults hold.
  WaveData data;
  data.MaxAttackers = defaults.MaxAttackers;
  data.activateSlowMotionOnLastHit = defaults.activateSlowMotionOnLastHit;
  data.effectDuration = defaults.effectDuration;
  data.entranceSeconds = defaults.entranceSeconds;
  data.entranceClearance = defaults.entranceClearance;
  if (std::string why = ReadSettings(doc, data); !why.empty()) return why;
  if (auto it = doc.find("attacks"); it != doc.end()) {
    if (std::string why = ReadAttackNames(*it, data.attacks); !why.empty()) return why;
  }
  auto waves = doc.find("waves");
  if (waves == doc.end() || !waves->is_array() || waves->empty()) {
    return "waves: expected a list of at least one wave";
  }
  for (std::size_t i = 0; i < waves->size(); ++i) {
    Wave wave;
    if (std::string why = ReadWave((*waves)[i], wave); !why.empty()) {
      return fmt::format("waves[{}].{}", i, why);
    }
    // Nothing but an area starts a later wave: without one it would never come.
    if (i > 0 && !wave.area) return fmt::format("waves[{}].area: a later wave needs one", i);
    data.waves.push_back(std::move(wave));
  }
  out = std::move(data);
  return "";
}

// The single wave has no area, which only the first wave may lack; the other values are the
// members' initial ones.
WaveData WaveData::Fallback() {
  WaveData data;
  Wave wave;
  wave.enterX = -3.0f;
  data.waves.push_back(wave);
  return data;
}

}  // namespace game
