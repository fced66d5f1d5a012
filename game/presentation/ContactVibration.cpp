/*
 * Turns two sources into vibration: health events, compared with the unit's last known share, and
 * a check each frame of which fighters lie down. Both keep a memory per unit, in shares_ and
 * down_, so that a fall buzzes once and not for as long as the fighter lies there. Practice
 * dummies are gathered once in Start, while the other fighters are read from their instance lists
 * each frame.
 */
#include "game/presentation/ContactVibration.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/platform/Haptics.h"
#include "game/content/SparringDummy.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitState.h"
#include "game/input/ControlSettings.h"

namespace game {

namespace {

// Both states count as one fall, so passing from one to the other gives no second buzz.
bool Lying(UNITSTATE state) {
  return state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED;
}

bool Alive(const eng::Component& c) {
  return c.isAlive() && !c.destroyed() && c.gameObject()->activeInHierarchy();
}

}  // namespace

ContactVibration::ContactVibration() {
  const ControlsData& data = ControlsData::Shipped();
  blowLanded = data.blowLanded;
  blowTaken = data.blowTaken;
  knockDown = data.knockDown;
}

void ContactVibration::OnEnable() {
  healthToken_ = HealthSystem::onHealthChange.Subscribe(
      [this](float share, eng::SceneObject* unit) { HealthChanged(share, unit); });
}

void ContactVibration::OnDisable() {
  // The subscribed lambda holds `this`, so the subscription must not outlive the component.
  HealthSystem::onHealthChange.Unsubscribe(healthToken_);
}

void ContactVibration::Start() {
  for (SparringDummy* dummy : eng::FindObjectsOfType<SparringDummy>(true)) {
    dummies_.emplace_back(dummy);
  }
}

void ContactVibration::HealthChanged(float share, eng::SceneObject* unit) {
  if (!unit) return;
  std::erase_if(shares_, [](const auto& entry) { return !entry.first; });
  auto it = std::find_if(shares_.begin(), shares_.end(),
                         [unit](const auto& entry) { return entry.first.get() == unit; });
  if (it == shares_.end()) {
    shares_.emplace_back(unit, share);  // its first word: its health as it starts
    return;
  }
  const bool lost = share < it->second;
  // Stored on a gain too, so the next loss is measured from the healed value: reports of 0.5, 0.8
  // and 0.7 buzz at 0.7.
  it->second = share;
  if (!lost) return;
  if (unit->CompareTag("Player")) {
    Buzz(blowTaken);
  } else if (unit->CompareTag("Enemy")) {
    Buzz(blowLanded);
  }
}

void ContactVibration::Update() {
  std::erase_if(down_, [](const auto& unit) { return !unit; });
  bool fell = false;
  for (const EnemyActions* enemy : EnemyActions::instances()) {
    // NewlyDown stands before `|| fell` so that it runs, and updates down_, even after another
    // fall was found.
    if (Alive(*enemy)) fell = NewlyDown(enemy->gameObject(), Lying(enemy->enemyState)) || fell;
  }
  for (const UnitState* state : UnitState::instances()) {
    // Opponents were handled above; a second look here with a different state could erase their
    // entry and make the same fall buzz again.
    if (!Alive(*state) || state->gameObject()->GetComponent<EnemyActions>()) continue;
    fell = NewlyDown(state->gameObject(), Lying(state->currentState)) || fell;
  }
  for (const auto& dummy : dummies_) {
    if (dummy && Alive(*dummy)) fell = NewlyDown(dummy->gameObject(), Lying(dummy->state)) || fell;
  }
  if (fell) Buzz(knockDown);
}

// True the first frame the unit is seen lying.
bool ContactVibration::NewlyDown(eng::SceneObject* unit, bool down) {
  auto it = std::find_if(down_.begin(), down_.end(),
                         [unit](const auto& seen) { return seen.get() == unit; });
  if (!down) {
    if (it != down_.end()) down_.erase(it);
    return false;
  }
  if (it != down_.end()) return false;
  down_.emplace_back(unit);
  return true;
}

void ContactVibration::Buzz(const ControlsData::Buzz& buzz) {
  if (!ControlSettings::Vibration() || buzz.milliseconds <= 0) return;
  eng::Haptics::Current().Vibrate(buzz.milliseconds, buzz.strength);
}

}  // namespace game
