#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace game {

// The small pictures on the menus' buttons, drawn by code as white shapes
// (tinted by the image's colour): each is made once, on first use.
class MenuIcons {
 public:
  enum class Icon { Settings, Sound, Music, Rate, MoreGames, Exit, Privacy, Pause };

  static eng::Sprite Get(Icon icon);
  static const char* Name(Icon icon);
};

}  // namespace game
