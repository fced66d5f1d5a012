/*
 * Turns the opponents' JSON document into an OpponentData and refuses one that breaks a rule. The
 * readers share one convention: they return an empty string when the value is good, else a message
 * that starts with the key at fault. FromJson gathers those messages and hands out a result once
 * all checks have passed, while Fallback supplies the values for a file that cannot be used.
 * Records then gives a unit its own copies of the attacks.
 */
#include "game/content/OpponentData.h"

#include "game/content/FighterCostume.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

// What the fight can live with: a walk speed like the player's most, times
// and reaches far beyond the shipped ones but not beyond the ring.
constexpr double kMostSeconds = 60;
constexpr double kMostSpeed = 20;  // units a second, as the player's: the ropes hold it
constexpr double kMostReach = 10;  // units; the ring is a few across
constexpr double kMostHp = 100000;

}  // namespace

std::string OpponentData::ReadAttack(const json& entry, Attack& out) {
  return AttackRecord::FromJson(entry, out, false);
}

namespace {

// Parts are written as they are read, so a failure can leave the colour half filled: [0.5, 0.2,
// 1.4] sets red and green before the third part is refused. Callers must drop the colour when a
// message comes back.
std::string ReadColour(const json& entry, std::string_view key, glm::vec4& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return fmt::format("{}: missing", key);
  if (!it->is_array() || it->size() != 3) return fmt::format("{}: expected [r, g, b]", key);
  for (int i = 0; i < 3; ++i) {
    const json& c = (*it)[i];
    // The type test must come first, since get<float> throws on a string or a list.
    if (!c.is_number() || c.get<float>() < 0.0f || c.get<float>() > 1.0f) {
      return fmt::format("{}: each part must be a number from 0 to 1", key);
    }
    out[i] = c.get<float>();
  }
  out.a = 1.0f;
  return "";
}

// Works on a local look and assigns it at the end, so a refused entry leaves the caller's look as
// it was.
std::string ReadLook(const json& entry, FighterLook& out) {
  if (!entry.is_object()) return "expected an object";
  for (const auto& [key, value] : entry.items()) {
    if (FighterCostume::IsKey(key)) continue;
    // The key is wrapped in an object of its own, so that costume keys can be skipped above and
    // the rest still go through the common check.
    if (std::string why = DataFile::UnknownKey(json{{key, value}},
                                               {"skin", "primary", "secondary", "height", "bulk"});
        !why.empty())
      return why;
  }
  FighterLook look;
  std::string why;
  // The braces evaluate all five readers before FirstError is called, so a reader cannot count on
  // the ones before it having succeeded.
  why = DataFile::FirstError({ReadColour(entry, "skin", look.skin),
                              ReadColour(entry, "primary", look.primary),
                              ReadColour(entry, "secondary", look.secondary),
                              DataFile::ReadValue(entry, "height", look.height),
                              DataFile::ReadValue(entry, "bulk", look.bulk)});
  if (!why.empty()) return why;
  if (look.height < 1.2f || look.height > 2.4f) return "height: must lie within 1.2 to 2.4";
  if (look.bulk < 0.6f || look.bulk > 1.6f) return "bulk: must lie within 0.6 to 1.6";
  if (why = FighterCostume::Read(entry, look); !why.empty()) return why;
  out = look;
  return "";
}

// Puts the list's name and index before the reader's message: a third look with height 3 gives
// "palette[2].height: must lie within 1.2 to 2.4". On failure the list keeps the items read so
// far, which is harmless to FromJson because it reads into a local.
template <class T, class Reader>
std::string ReadList(const json& doc, const char* key, std::vector<T>& out, Reader read) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array() || it->empty()) {
    return fmt::format("{}: expected a non-empty list", key);
  }
  out.clear();
  for (std::size_t i = 0; i < it->size(); ++i) {
    T item;
    if (std::string why = read((*it)[i], item); !why.empty()) {
      return fmt::format("{}[{}].{}", key, i, why);
    }
    out.push_back(std::move(item));
  }
  return "";
}

}  // namespace

OpponentData OpponentData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

OpponentData OpponentData::Load(const std::filesystem::path& file) {
  return DataFile::Load<OpponentData>(file, "opponents", "opponents use harmless values",
                                      &OpponentData::Fallback);
}

// Unknown keys are refused first, then single values, then the rules that tie values together. Any
// failure returns before the final move, so the caller's object stays untouched. A new field needs
// its key in the list of known ones as well as a reader.
std::string OpponentData::FromJson(const json& doc, OpponentData& out) {
  if (!doc.is_object()) return "expected an object";
  std::string why = DataFile::UnknownKey(
      doc, {"attacks", "PickRandomAttack", "defendChance", "attackInterval", "hitRecoveryTime",
            "standUpTime", "walkSpeed", "walkBackwardSpeed", "attackRangeDistance", "hitZRange",
            "zSpreadMultiplier", "lookaheadDistance", "KnockdownTimeout", "canDefendDuringAttack",
            "maxHp", "palette"});
  if (!why.empty()) return why;
  OpponentData d;
  why = DataFile::FirstError(
      {ReadList(doc, "attacks", d.attacks, OpponentData::ReadAttack),
       ReadList(doc, "palette", d.palette, ReadLook),
       DataFile::ReadValue(doc, "PickRandomAttack", d.PickRandomAttack),
       DataFile::ReadInRange(doc, "defendChance", d.defendChance, 0, 100),
       DataFile::ReadInRange(doc, "attackInterval", d.attackInterval, 0, kMostSeconds),
       DataFile::ReadInRange(doc, "hitRecoveryTime", d.hitRecoveryTime, 0, kMostSeconds),
       DataFile::ReadInRange(doc, "standUpTime", d.standUpTime, 0, kMostSeconds),
       DataFile::ReadInRange(doc, "walkSpeed", d.walkSpeed, 0, kMostSpeed),
       DataFile::ReadInRange(doc, "walkBackwardSpeed", d.walkBackwardSpeed, 0, kMostSpeed),
       DataFile::ReadInRange(doc, "attackRangeDistance", d.attackRangeDistance, 0, kMostReach),
       DataFile::ReadInRange(doc, "hitZRange", d.hitZRange, 0, 2 * kMostReach),
       DataFile::ReadInRange(doc, "zSpreadMultiplier", d.zSpreadMultiplier, 0, kMostReach),
       DataFile::ReadInRange(doc, "lookaheadDistance", d.lookaheadDistance, 0, kMostReach),
       DataFile::ReadInRange(doc, "KnockdownTimeout", d.KnockdownTimeout, 0, kMostSeconds),
       DataFile::ReadValue(doc, "canDefendDuringAttack", d.canDefendDuringAttack),
       DataFile::ReadInRange(doc, "maxHp", d.maxHp, 1, kMostHp)});
  if (!why.empty()) return why;
  // The range given above starts at 0, so an interval of exactly 0 needs its own refusal.
  if (d.attackInterval <= 0.0f) return "attackInterval: must be above 0";
  if (d.maxHp <= 0) return "maxHp: must be above 0";
  // An engaging opponent aims up to attackRangeDistance off the target in
  // depth; a goal that deep must still lie within the attack band.
  if (d.attackRangeDistance >= d.hitZRange / 2) {
    // With hitZRange at 2.0 the limit is 1.0: a distance of 0.95 passes and 1.0 is refused. A
    // hitZRange of 0 leaves no distance that passes.
    return "attackRangeDistance: must stay below half of hitZRange, or opponents spread in depth "
           "never come within reach";
  }
  out = std::move(d);
  return "";
}

// Fields not set here keep the defaults from the class, and those meet the depth rule too, so a
// change to either default must keep 0.95 below half of 2.0.
OpponentData OpponentData::Fallback() {
  OpponentData data;
  auto jab = std::make_shared<DamageObject>();
  jab->animTrigger = "EnemyPunch";
  jab->duration = 0.4f;
  // The hit at 0.12 s falls inside the jab's 0.4 s.
  data.attacks.push_back({jab, 0.12f});
  data.palette.push_back(FighterLook{});
  return data;
}

// Hit times are left behind, as just the damage records are copied. An attack with a null record
// would be dereferenced here, so whoever fills the list by hand must set one.
std::vector<std::shared_ptr<DamageObject>> OpponentData::Records() const {
  std::vector<std::shared_ptr<DamageObject>> records;
  for (const Attack& a : attacks) records.push_back(std::make_shared<DamageObject>(*a.record));
  return records;
}

}  // namespace game
