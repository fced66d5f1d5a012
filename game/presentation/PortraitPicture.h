#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/content/FighterLook.h"

namespace game {

// Puts a fighter's portrait on its image the first time the image is on
// screen, so that a picture is drawn only for what a player gets to see, and
// a menu loads without waiting for pictures of panels still closed. New
// pictures are drawn one a frame; until its turn the image keeps its stand-in.
class PortraitPicture : public eng::Component {
 public:
  FighterLook look;
  eng::Ref<eng::Image> image;

  void Start() override;
  void Update() override;
};

}  // namespace game
