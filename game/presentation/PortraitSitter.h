#pragma once

#include "engine/core/Component.h"
#include "game/content/FighterLook.h"

namespace game {

// The look a fighter wears, kept on it so that the HUD can show its face.
class PortraitSitter : public eng::Component {
 public:
  FighterLook look;
};

}  // namespace game
