#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyWaveSystem;

// The area of a wave: the player walking in starts the wave, once.
class AreaColliderTrigger : public eng::Component {
 public:
  eng::Ref<game::EnemyWaveSystem> EnemyWaveSystem;  // the sequencer to notify

  void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace game
