/*
 * Turns the props document into a PropData, naming the key at fault when a value is missing, of
 * the wrong type or out of range. FromJson reads the three weapons through ReadWeapon and the
 * plain numbers through DataFile, all into a local value that replaces out only when everything
 * passed. Load hands DataFile the Defaults function for a file that cannot be used, and Shipped
 * keeps one loaded copy for the whole program.
 */
#include "game/content/PropData.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/DataFile.h"
#include "game/content/OpponentData.h"

namespace game {

namespace {

using nlohmann::json;

// A missing key is no fault and leaves out alone, so the caller's default stands; a key that is
// there but holds null or a number is a fault.
std::string String(const json& doc, std::string_view key, std::string& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_string()) return fmt::format("{}: expected a string", key);
  out = it->get<std::string>();
  return "";
}

// The weapon's object and its "attack" must be present, while its other fields may be left out.
// The result is built in a local, so out stays untouched on a fault.
std::string ReadWeapon(const json& doc, const char* key, PropData::WeaponStats& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return fmt::format("{}: expected an object", key);
  const json& w = *it;
  PropData::WeaponStats stats;
  // Starting from a valid name lets a document without degenerateType pass the check below.
  std::string wear = "DEGENERATEONUSE";
  for (std::string why : {String(w, "weaponName", stats.weaponName),
                          DataFile::ReadInRange(w, "timesToUse", stats.timesToUse, 1, 1000),
                          String(w, "degenerateType", wear), String(w, "useSound", stats.useSound),
                          String(w, "breakSound", stats.breakSound)}) {
    // The prefix gives the path to the fault, as in "knife.weaponName: expected a string".
    if (!why.empty()) return fmt::format("{}.{}", key, why);
  }
  if (wear != "DEGENERATEONUSE" && wear != "DEGENERATEONHIT") {
    return fmt::format("{}.degenerateType: DEGENERATEONUSE or DEGENERATEONHIT", key);
  }
  stats.degenerateType =
      wear == "DEGENERATEONHIT" ? DEGENERATETYPE::DEGENERATEONHIT : DEGENERATETYPE::DEGENERATEONUSE;
  auto attack = w.find("attack");
  if (attack == w.end()) return fmt::format("{}.attack: missing", key);
  OpponentData::Attack a;
  if (std::string why = OpponentData::ReadAttack(*attack, a); !why.empty()) {
    return fmt::format("{}.attack.{}", key, why);
  }
  stats.attack = a.record;
  stats.hitTime = a.hitTime;
  out = std::move(stats);
  return "";
}

PropData Defaults() {
  PropData d;
  // Each WeaponStats makes its own DamageObject, so the trigger is set on three separate records.
  for (auto* w : {&d.knife, &d.bat, &d.ball}) w->attack->animTrigger = "Punch1";
  return d;
}

}  // namespace

const PropData& PropData::Shipped() {
  static const PropData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

PropData PropData::Load(const std::filesystem::path& file) {
  return DataFile::Load<PropData>(file, "props", "props use defaults", &Defaults);
}

std::string PropData::FromJson(const json& doc, PropData& out) {
  if (!doc.is_object()) return "expected an object";
  // Starts from the member defaults and not from out, so an absent number gets its header value
  // whatever out held before.
  PropData d;
  // Within what the game lives with: a crate heals at most a very long bar,
  // a thrown ball stays in the ring's air for at most a minute.
  constexpr double kMostSeconds = 60;
  for (std::string why :
       {ReadWeapon(doc, "knife", d.knife), ReadWeapon(doc, "bat", d.bat),
        ReadWeapon(doc, "ball", d.ball),
        DataFile::ReadInRange(doc, "RestoreHP", d.RestoreHP, 1, 100000),
        DataFile::ReadInRange(doc, "pickUpRange", d.pickUpRange, 0.1, 10),
        DataFile::ReadInRange(doc, "crateSpawnChance", d.crateSpawnChance, 0, 100),
        DataFile::ReadInRange(doc, "projectileSpeed", d.projectileSpeed, 0.1, 100),
        DataFile::ReadInRange(doc, "projectileLifeTime", d.projectileLifeTime, 0.1, kMostSeconds),
        DataFile::ReadInRange(doc, "hitEffectLifeTime", d.hitEffectLifeTime, 0.01, kMostSeconds),
        DataFile::ReadInRange(doc, "defendEffectLifeTime", d.defendEffectLifeTime, 0.01,
                              kMostSeconds),
        DataFile::ReadInRange(doc, "dustEffectLifeTime", d.dustEffectLifeTime, 0.01, kMostSeconds),
        DataFile::ReadInRange(doc, "debrisLifeTime", d.debrisLifeTime, 0.01, kMostSeconds)}) {
    if (!why.empty()) return why;
  }
  out = std::move(d);
  return "";
}

}  // namespace game
