/*
 * Turns the hit-feel file into tuning values and copies the blow part of them into an ImpactFeel.
 * Small readers check one field or one blow each and answer with an empty string or a reason,
 * which the callers prefix with the section's name. Parsing fills a local copy first, so a refused
 * document leaves the caller's values alone.
 */
#include "game/content/HitFeelData.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using json = nlohmann::json;

// The range is checked in 64 bits before narrowing, so 4294967297 is refused rather than wrapped
// to 1. A number written as 3.0 is not an integer in JSON terms and is refused too.
std::string ReadCount(const json& doc, const char* key, int& out, int most) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > most) {
    return fmt::format("{}: expected a whole number from 0 to {}", key, most);
  }
  out = it->get<int>();
  return "";
}

std::string ReadBlow(const json& doc, const char* key, ImpactFeel::Blow& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_object()) return fmt::format("{}: expected an object", key);
  const json& b = *it;
  // The whole list is read before the loop starts, so later fields are stored even if an earlier
  // one fails; the first failure in list order is reported.
  for (std::string why :
       {ReadCount(b, "hitStopFrames", out.hitStopFrames, 30),
        DataFile::ReadNumber(b, "flash", out.flash), ReadCount(b, "sparks", out.sparks, 64),
        DataFile::ReadNumber(b, "kick", out.kick)}) {
    if (!why.empty()) return fmt::format("{}.{}", key, why);
  }
  if (auto s = b.find("sweat"); s != b.end()) {
    if (!s->is_boolean()) return fmt::format("{}.sweat: expected true or false", key);
    out.sweat = s->get<bool>();
  }
  return "";
}

}  // namespace

const HitFeelData& HitFeelData::Shipped() {
  // Loaded on the first call and kept for the run, so later edits to the file are not picked up.
  static const HitFeelData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

HitFeelData HitFeelData::Load(const std::filesystem::path& file) {
  return DataFile::Load<HitFeelData>(file, "hit feel", "blows use the defaults",
                                     [] { return HitFeelData{}; });
}

std::string HitFeelData::FromJson(const json& doc, HitFeelData& out) {
  if (!doc.is_object()) return "expected an object";
  HitFeelData d;
  for (std::string why :
       {ReadCount(doc, "heavyDamage", d.heavyDamage, 1000000),
        DataFile::ReadNumber(doc, "reach", d.reach),
        DataFile::ReadNumber(doc, "surface", d.surface), ReadBlow(doc, "light", d.light),
        ReadBlow(doc, "heavy", d.heavy), ReadBlow(doc, "knockDown", d.knockDown)}) {
    if (!why.empty()) return why;
  }
  if (auto it = doc.find("landing"); it != doc.end()) {
    if (!it->is_object()) return "landing: expected an object";
    for (std::string why : {ReadCount(*it, "dustBits", d.dustBits, 64),
                            DataFile::ReadNumber(*it, "shudder", d.shudder),
                            DataFile::ReadNumber(*it, "shudderTime", d.shudderTime)}) {
      if (!why.empty()) return "landing." + why;
    }
  }
  out = d;
  return "";
}

// The landing values are not copied; they stay in this struct.
void HitFeelData::Apply(ImpactFeel& feel) const {
  feel.heavyDamage = heavyDamage;
  feel.reach = reach;
  feel.surface = surface;
  feel.light = light;
  feel.heavy = heavy;
  feel.knockDown = knockDown;
}

}  // namespace game
