#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/FighterLook.h"

namespace game {

// Each fighter's face as the HUD and the menus show it: a head-and-shoulders
// picture of its own 3D body (framed and lit as data/portraits.json says),
// drawn off screen the first time a look is asked for and kept for the run.
// Where nothing is drawn (a headless run) nothing is built: every look gets
// the same see-through stand-in.
class FighterPortraits {
 public:
  // The look's portrait, or the stand-in where nothing is drawn; empty while
  // it is not drawn yet and another portrait has been drawn in this frame
  // already (ask again on the next).
  static std::optional<eng::Sprite> Of(const FighterLook& look);
  static const eng::Sprite& StandIn();
  // An image on `o` that shows the look's portrait once it is first on
  // screen (PortraitPicture); the stand-in until then.
  static eng::Image* Show(eng::SceneObject& o, const FighterLook& look);
  // A fighter's button (MenuWidgets::Button): the face at its left end, the
  // name moved into the rest.
  static void OnButton(eng::SceneObject& button, const FighterLook& look);
};

}  // namespace game
