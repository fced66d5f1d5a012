#include "game/content/PlayerFighterData.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

// Tuning of data/player-fighter.json: walking and the hit series keep the
// components' own values; the jump takes off at 6 m/s instead of 8 (a 1.8 m
// rise and 1.2 s in the air rather than 3.3 m and 1.6 s, so a jump reads as a
// hop over a blow, not a flight); a knocked-down fighter lies 0.3 s before it
// starts to get up, so the fall lands before the stand-up begins; a blocked
// blow flashes 0.4 m in front, just ahead of the fists of the guard (0.3 m out).

namespace game {

namespace {

using nlohmann::json;

// Every number within what the fight can live with: a walk speed of a
// million carries the fighter past the kill boxes between two steps.
// A value of the wrong kind is reported with the range it should lie in.
template <class T>
std::string Read(const json& doc, const char* key, T& field, double least, double most) {
  return DataFile::ReadInRange(doc, key, field, least, most, DataFile::WrongKind::OutOfRange);
}

// Units a second; the ring is a few units across. A fighter walking 40 units
// a second into a corner passes the ropes and then the kill boxes, and falls
// for ever; 30 was still held, 20 leaves room.
constexpr float kMostSpeed = 20.0f;
constexpr float kMostForce = 100.0f;   // a push or jump
constexpr float kMostSeconds = 60.0f;  // a recovery or timeout
constexpr float kMostThreshold = 100.0f;
constexpr float kMostReach = 5.0f;  // units ahead of the body

std::string CheckKeys(const json& doc) {
  return DataFile::UnknownKey(
      doc, {"maxHp", "walkSpeed", "ZSpeed", "JumpForce", "AirAcceleration", "AirMaxSpeed",
            "landRecoveryTime", "hitRecoveryTime", "hitThreshold", "hitKnockBackForce",
            "knockdownHitCount", "KnockdownTimeout", "KnockdownUpForce", "KnockbackForce",
            "defendEffectReach"});
}

}  // namespace

PlayerFighterData PlayerFighterData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

PlayerFighterData PlayerFighterData::Load(const std::filesystem::path& file) {
  return DataFile::Load<PlayerFighterData>(file, "player fighter", "the fighter keeps its defaults",
                                           [] { return PlayerFighterData{}; });
}

std::string PlayerFighterData::FromJson(const json& doc, PlayerFighterData& out) {
  if (!doc.is_object()) return "expected an object";
  if (std::string why = CheckKeys(doc); !why.empty()) return why;
  PlayerFighterData d;
  for (std::string why : {Read(doc, "maxHp", d.maxHp, 1, 100000),
                          Read(doc, "walkSpeed", d.walkSpeed, 0.0f, kMostSpeed),
                          Read(doc, "ZSpeed", d.ZSpeed, 0.0f, kMostSpeed),
                          Read(doc, "JumpForce", d.JumpForce, 0.0f, kMostForce),
                          Read(doc, "AirAcceleration", d.AirAcceleration, 0.0f, kMostSpeed),
                          Read(doc, "AirMaxSpeed", d.AirMaxSpeed, 0.0f, kMostSpeed),
                          Read(doc, "landRecoveryTime", d.landRecoveryTime, 0.0f, kMostSeconds),
                          Read(doc, "hitRecoveryTime", d.hitRecoveryTime, 0.0f, kMostSeconds),
                          Read(doc, "hitThreshold", d.hitThreshold, 0.0f, kMostThreshold),
                          Read(doc, "hitKnockBackForce", d.hitKnockBackForce, 0.0f, kMostForce),
                          Read(doc, "knockdownHitCount", d.knockdownHitCount, 1, 100),
                          Read(doc, "KnockdownTimeout", d.KnockdownTimeout, 0.0f, kMostSeconds),
                          Read(doc, "KnockdownUpForce", d.KnockdownUpForce, 0.0f, kMostForce),
                          Read(doc, "KnockbackForce", d.KnockbackForce, 0.0f, kMostForce),
                          Read(doc, "defendEffectReach", d.defendEffectReach, 0.0f, kMostReach)}) {
    if (!why.empty()) return why;
  }
  out = d;
  return "";
}

}  // namespace game
