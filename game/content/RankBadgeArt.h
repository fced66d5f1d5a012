#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Keeps the level-complete screen's rank badge sharp: whenever the badge
// shown ("Rank<level>") or its size on the window changes, it is drawn
// again at the window pixels it covers, under the same name.
class RankBadgeArt : public eng::Component {
 public:
  eng::Ref<eng::Image> image;
  int levels = 1;  // the career's, so the last level's badge is the champion's

  void LateUpdate() override;

  // The window pixels across the image, from its size and its canvas's scale.
  int PixelsAcross() const;

 private:
  std::string drawnName_;
  int drawnPixels_ = 0;
};

}  // namespace game
