/*
 * Turns one JSON attack entry into a DamageObject with its hit time beside it, or into a message
 * saying what is wrong. Unknown keys are refused first, then the values are read against their
 * ranges, then the stricter rules are checked. The record is handed over only when all of this
 * passes.
 */
#include "game/content/AttackRecord.h"

#include "game/content/DataFile.h"

namespace game {

namespace {

// What a blow can be and the fight lives with.
constexpr double kMostDamage = 10000;
constexpr double kMostSeconds = 60;
constexpr double kMostReach = 10;  // units; the ring is a few across

// Works on a copy, so erasing comboResetTime leaves the caller's entry whole. Without the flag the
// key stays in and is reported as unknown.
std::string CheckKeys(const nlohmann::json& entry, bool withComboReset) {
  nlohmann::json rest = entry;
  if (withComboReset) rest.erase("comboResetTime");
  return DataFile::UnknownKey(rest, {"animTrigger", "damage", "duration", "hitSFX", "knockDown",
                                     "slowMotionEffect", "DefenceOverride", "isGroundAttack",
                                     "CollSize", "collDistance", "collHeight", "hitTime"});
}

}  // namespace

std::string AttackRecord::FromJson(const nlohmann::json& entry, AttackRecord& out,
                                   bool withComboReset) {
  using D = DataFile;
  if (!entry.is_object()) return "expected an object";
  if (std::string why = CheckKeys(entry, withComboReset); !why.empty()) return why;
  auto d = std::make_shared<DamageObject>();
  // All the reads in the braces run before FirstError sees their results, so out.hitTime may have
  // changed even when an error is returned, while out.record has not.
  std::string why = D::FirstError(
      {D::ReadValue(entry, "animTrigger", d->animTrigger),
       D::ReadInRange(entry, "damage", d->damage, 0, kMostDamage),
       D::ReadInRange(entry, "duration", d->duration, 0, kMostSeconds),
       D::ReadInRange(entry, "comboResetTime", d->comboResetTime, 0, kMostSeconds),
       D::ReadValue(entry, "hitSFX", d->hitSFX), D::ReadValue(entry, "knockDown", d->knockDown),
       D::ReadValue(entry, "slowMotionEffect", d->slowMotionEffect),
       D::ReadValue(entry, "DefenceOverride", d->DefenceOverride),
       D::ReadValue(entry, "isGroundAttack", d->isGroundAttack),
       D::ReadInRange(entry, "CollSize", d->CollSize, 0, kMostReach),
       D::ReadInRange(entry, "collDistance", d->collDistance, 0, kMostReach),
       D::ReadInRange(entry, "collHeight", d->collHeight, 0, kMostReach),
       D::ReadInRange(entry, "hitTime", out.hitTime, 0, kMostSeconds)});
  if (!why.empty()) return why;
  if (d->animTrigger.empty()) return "animTrigger: must not be empty";
  if (d->duration <= 0.0f) return "duration: must be above 0";
  // With a duration of 0.5, a hitTime of 0 or 0.49 passes and 0.5 is refused.
  if (out.hitTime < 0.0f || out.hitTime >= d->duration) {
    return "hitTime: must lie within the duration";
  }
  out.record = std::move(d);
  return "";
}

}  // namespace game
