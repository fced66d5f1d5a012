#pragma once

#include "engine/ui/Sprite.h"
#include <glm/glm.hpp>

namespace game {

// The match's drawn pictures: the rank badge of each career level, its metal
// rising with the level. (Fighters' portraits are drawn from their bodies:
// FighterPortraits.)
class MatchPictures {
 public:
  static constexpr int kSize = 64;

  // Level 1 to `levels`, the last of the career; bronze, silver, gold, then
  // the champion's. Drawn at the pixels it is shown at (see RankBadgeArt), so
  // its edges stay sharp.
  static eng::Sprite RankBadge(int levelNo, int levels, int pixels = kSize);
};

}  // namespace game
