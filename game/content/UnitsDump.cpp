/*
 * Describes the scene's fighters as JSON for the state dump. Register hands Units to the dump
 * under a key; Units finds the objects by tag and UnitOf describes each from whichever components
 * it carries. Nothing is cached, so a call reports the scene as it stands.
 */
#include "game/content/UnitsDump.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/content/SparringDummy.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitState.h"

namespace game {

namespace {

using Json = eng::StateDump::Json;

// Indexed by the numeric value of UNITSTATE, so the order must follow the enum; a name out of
// place would mislabel every state after it.
const char* const kStateNames[] = {
    "IDLE",        "WALK",       "JUMPING",    "LAND",      "JUMPKICK",
    "PUNCH",       "KICK",       "ATTACK",     "DEFEND",    "HIT",
    "DEATH",       "THROW",      "PICKUPITEM", "KNOCKDOWN", "KNOCKDOWNGROUNDED",
    "GROUNDPUNCH", "GROUNDKICK", "GROUNDHIT",  "STANDUP",   "USEWEAPON"};

std::string StateOf(const eng::SceneObject& unit) {
  // The first component found decides, and a unit with none of the three gets an empty state.
  if (auto* s = unit.GetComponent<UnitState>()) return UnitsDump::StateName(s->currentState);
  if (auto* d = unit.GetComponent<SparringDummy>()) return UnitsDump::StateName(d->state);
  if (auto* e = unit.GetComponent<EnemyAI>()) return UnitsDump::StateName(e->enemyState);
  return "";
}

// A body looking along +Z faces Right, along -Z Left.
const char* FacingOf(const eng::SceneObject& unit) {
  const glm::vec3 forward = unit.transform().rotation() * glm::vec3(0, 0, 1);
  return forward.z >= 0.0f ? "Right" : "Left";
}

float Rounded(float v) {
  // Keeps three decimals: 1.23456 becomes 1235 / 1000, or 1.235.
  return std::round(v * 1000.0f) / 1000.0f;
}

Json UnitOf(const eng::SceneObject& unit) {
  const glm::vec3 p = unit.transform().position();
  const auto* health = unit.GetComponent<HealthSystem>();
  Json j = Json::object();
  j["name"] = unit.name;
  j["tag"] = unit.tag;
  j["state"] = StateOf(unit);
  // A unit without a HealthSystem reports 0 for both values instead of leaving the keys out.
  j["hp"] = health ? health->CurrentHp : 0;
  j["maxHp"] = health ? health->MaxHp : 0;
  j["position"] = {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
  j["facing"] = FacingOf(unit);
  // These keys exist only for units with an EnemyAI, so a reader must not expect them on the
  // player or the sparring dummy.
  if (const auto* ai = unit.GetComponent<EnemyAI>()) {
    j["enemyName"] = ai->displayName();
    j["tactic"] = ai->tacticName();
    j["range"] = ai->rangeName();
    j["engaged"] = ai->enableAI && ai->isEngaged();  // AI off (player down) engages no one
  }
  return j;
}

}  // namespace

std::string UnitsDump::StateName(UNITSTATE state) {
  const auto i = static_cast<std::size_t>(state);
  // A value past the table comes out as its number in text, so the dump still shows something.
  return i < std::size(kStateNames) ? kStateNames[i] : std::to_string(i);
}

Json UnitsDump::Units() {
  Json units = Json::array();
  // Players come before enemies in the list.
  for (const char* tag : {"Player", "Enemy"}) {
    for (eng::SceneObject* unit : eng::SceneObject::FindGameObjectsWithTag(tag)) {
      units.push_back(UnitOf(*unit));
    }
  }
  return units;
}

void UnitsDump::Register() {
  eng::StateDump::Register("units", Units);
}

}  // namespace game
