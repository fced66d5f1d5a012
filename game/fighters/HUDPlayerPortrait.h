#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The chosen fighter's picture beside the player's bar, when one is given.
class HUDPlayerPortrait : public eng::Component {
 public:
  eng::Ref<eng::Image> playerPortrait;

  void Start() override;
};

}  // namespace game
