#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The player's tag partner. For now it only remembers who last hit the player.
class CheatPartner : public eng::Component {
 public:
  static inline eng::Ref<eng::SceneObject> inflictorOfPlayer;
};

}  // namespace game
