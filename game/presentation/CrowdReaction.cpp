/*
 * Compares the fighters lying this frame with those lying last frame and answers a new fall with a
 * roar, subject to a cooldown. Update rebuilds down_ each frame through NoteDown, which also tells
 * whether the fighter was missing from wasDown_. The roar count and the cooldown advance whether
 * or not the clip can be heard.
 */
#include "game/presentation/CrowdReaction.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/UnitState.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

bool LyingOrDead(UNITSTATE state) {
  return state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED ||
         state == UNITSTATE::DEATH;
}

bool Exists(const eng::Component& c) {
  return c.isAlive() && !c.destroyed();
}

}  // namespace

void CrowdReaction::Start() {
  if (!GameConstants::isGameSound) {
    for (eng::AudioSource* source : {murmur.get(), cheer.get()}) {
      if (source) source->SetEnabled(false);
    }
    return;
  }
  if (murmur && murmur->clip) murmur->Play();
}

void CrowdReaction::Update() {
  // A crowd of opponents hangs thousands of objects in the scene: the fighters
  // are asked through their state components instead of every object by tag.
  down_.swap(wasDown_);
  // After the swap wasDown_ holds last frame's list, and down_ an older one that has to go.
  down_.clear();
  bool fell = false;
  for (const EnemyActions* enemy : EnemyActions::instances()) {
    if (!Exists(*enemy) || !LyingOrDead(enemy->enemyState)) continue;
    fell = NoteDown(*enemy->gameObject()) || fell;
  }
  for (const UnitState* state : UnitState::instances()) {
    if (!Exists(*state) || !LyingOrDead(state->currentState)) continue;
    // An opponent body speaks for its object.
    if (state->gameObject()->GetComponent<EnemyActions>()) continue;
    fell = NoteDown(*state->gameObject()) || fell;
  }
  // A fall inside the cooldown is dropped, not put off, as the fighter is in wasDown_ by the next
  // frame: falls at 10.0, 11.5 and 12.6 s roar at 10.0 and 12.6.
  if (fell && eng::Time::time - lastCheer_ >= minTimeBetweenCheers) {
    lastCheer_ = eng::Time::time;
    ++roars_;
    Cheer();
  }
}

bool CrowdReaction::NoteDown(eng::SceneObject& unit) {
  if (!unit.activeInHierarchy() || unit.scene() != &eng::SceneManager::GetActiveScene() ||
      !(unit.CompareTag("Player") || unit.CompareTag("Enemy"))) {
    return false;
  }
  down_.emplace_back(&unit);
  return std::none_of(wasDown_.begin(), wasDown_.end(),
                      [&unit](const auto& seen) { return seen.get() == &unit; });
}

void CrowdReaction::Cheer() {
  if (!cheer || !cheer->clip) return;
  cheer->PlayOneShot(cheer->clip, volume);
}

}  // namespace game
