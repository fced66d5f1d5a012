#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Plays a named effect on its first frame, attached to its own object so the
// sound moves and goes with it.
class PlaySFXOnStart : public eng::Component {
 public:
  std::string sfx;

  void Start() override;
};

}  // namespace game
