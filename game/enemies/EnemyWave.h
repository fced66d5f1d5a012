#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace game {

// One wave of opponents, edited in the scene as part of the wave sequencer.
struct EnemyWave {
  std::string WaveName = "Wave";
  eng::Ref<eng::BoxCollider> AreaCollider;            // its object carries an AreaColliderTrigger
  std::vector<eng::Ref<eng::SceneObject>> EnemyList;  // shrinks as opponents die

  bool waveComplete() const;
  void RemoveEnemyFromWave(eng::SceneObject* g);
};

}  // namespace game
