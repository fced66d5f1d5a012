#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/SparringDummyData.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/IDamagable.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// The training arena's partner: takes blows with a reaction (a knock-down for
// heavy ones), and while the player stands in reach throws one of its blows
// every few seconds, straight into the player's Hit. At no health it goes
// down and gets up fresh.
class SparringDummy : public eng::Component, public IDamagable<DamageObject> {
 public:
  eng::Ref<eng::Animator> animator;  // on the model child
  const eng::SceneTemplate* HitEffect = nullptr;
  SparringDummyData settings;
  UNITSTATE state = UNITSTATE::IDLE;
  DIRECTION currentDirection = DIRECTION::Right;

  SparringDummy();

  void Start() override;
  void Update() override;

  void Hit(DamageObject& d) override;

 private:
  eng::SceneObject* PlayerInReach() const;
  void Throw(eng::SceneObject* player);
  void Strike();
  void Ready();
  void React(const DamageObject& d);
  void Face(const eng::SceneObject* target);
  eng::Routine KnockDownSequence(eng::Ref<eng::SceneObject> inflictor);

  eng::Ref<HealthSystem> health_;
  float nextBlowTime_ = 0.0f;
  std::size_t nextBlow_ = 0;
  int hits_ = 0;
  PlayerAttackData::Attack* blow_ = nullptr;
};

}  // namespace game
