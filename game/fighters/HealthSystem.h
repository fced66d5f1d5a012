#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A unit's hit points. Every change is announced on onHealthChange, one
// event for all units; reaching 0 sends "Death" to the unit's own object.
class HealthSystem : public eng::Component {
 public:
  // (share of health 0...1, the unit's scene object)
  static inline eng::Event<float, eng::SceneObject*> onHealthChange;

  HealthSystem();

  int MaxHp = 20;
  int CurrentHp = 20;
  bool invulnerable = false;

  void Start() override;

  void SubstractHealth(int damage);
  void AddHealth(int amount);
  void SendUpdateEvent();
  bool isDead() const { return CurrentHp == 0; }
};

}  // namespace game
