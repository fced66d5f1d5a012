#pragma once

#include "engine/ui/Sprite.h"
#include "game/content/FighterLook.h"

namespace game {

// The match's drawn pictures: a fighter's HUD portrait in its colours, and
// the rank badge of each career level, its metal rising with the level.
class MatchPictures {
 public:
  static constexpr int kSize = 64;

  static eng::Sprite Portrait(const FighterLook& look);
  // Level 1 to `levels`, the last of the career; bronze, silver, gold, then
  // the champion's. Drawn at the pixels it is shown at (see RankBadgeArt), so
  // its edges stay sharp.
  static eng::Sprite RankBadge(int levelNo, int levels, int pixels = kSize);
};

}  // namespace game
