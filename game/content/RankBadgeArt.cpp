/*
 * Redraws a badge sprite when its name or its width in window pixels differs from the last
 * drawing. LateUpdate measures through PixelsAcross, reads the level from the sprite's name and
 * remembers what it drew.
 */
#include "game/content/RankBadgeArt.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MatchPictures.h"

namespace game {

int RankBadgeArt::PixelsAcross() const {
  if (!image) return 0;
  const auto* rect = image->gameObject()->GetComponent<eng::RectTransform>();
  const auto* canvas = image->gameObject()->GetComponentInParent<eng::Canvas>();
  if (!rect || !canvas) return 0;
  return static_cast<int>(std::lround(rect->size().x * canvas->scaleFactor()));
}

void RankBadgeArt::LateUpdate() {
  if (!image || image->sprite.name.rfind("Rank", 0) != 0) return;
  const int pixels = PixelsAcross();
  if (pixels <= 0) return;
  if (image->sprite.name == drawnName_ && pixels == drawnPixels_) return;
  int level = 0;
  try {
    // Skips the four letters of "Rank", so "Rank12" gives 12; a name with no number there throws
    // and keeps its sprite.
    level = std::stoi(image->sprite.name.substr(4));
  } catch (...) {
    return;
  }
  image->sprite = MatchPictures::RankBadge(level, levels, pixels);
  drawnName_ = image->sprite.name;
  drawnPixels_ = pixels;
}

}  // namespace game
