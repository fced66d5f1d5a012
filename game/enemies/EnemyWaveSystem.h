#pragma once

#include "engine/core/Component.h"

namespace game {

// The scene's wave sequencer. For now it only carries the attacker cap the
// opponents' registry reads; the waves themselves come with their own work.
class EnemyWaveSystem : public eng::Component {
 public:
  int MaxAttackers = 3;
};

}  // namespace game
