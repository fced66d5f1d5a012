/*
 * Polls the tagged fighters on each update and cheers when one is down that was not down at the
 * update before. The list kept from that update is the only memory of who was down, so going from
 * knockdown to death is not a second fall.
 */
#include "game/audio/CrowdReaction.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/UnitState.h"

namespace game {

namespace {

bool Lying(UNITSTATE state) {
  return state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED ||
         state == UNITSTATE::DEATH;
}

}  // namespace

void CrowdReaction::Update() {
  std::vector<eng::Ref<eng::SceneObject>> down;
  bool fell = false;
  for (const char* tag : {"Player", "Enemy"}) {
    for (eng::SceneObject* unit : eng::SceneObject::FindGameObjectsWithTag(tag)) {
      if (!IsDown(*unit)) continue;
      down.emplace_back(unit);
      const bool wasDown = std::any_of(down_.begin(), down_.end(),
                                       [unit](const auto& seen) { return seen.get() == unit; });
      fell = fell || !wasDown;
    }
  }
  // Replaced even when no cheer follows: a fall within the minimum gap is used up, not saved for
  // later.
  down_ = std::move(down);
  if (fell && eng::Time::time - lastCheer_ >= minTimeBetweenCheers) Cheer();
}

bool CrowdReaction::IsDown(eng::SceneObject& unit) {
  if (auto* enemy = unit.GetComponent<EnemyActions>()) return Lying(enemy->enemyState);
  if (auto* state = unit.GetComponent<UnitState>()) return Lying(state->currentState);
  return false;
}

void CrowdReaction::Cheer() {
  // Leaves before the time is stamped, so a missing clip does not start the gap.
  if (!cheer || !cheer->clip) return;
  lastCheer_ = eng::Time::time;
  cheer->PlayOneShot(cheer->clip, volume);
}

}  // namespace game
