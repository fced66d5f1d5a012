/*
 * Asks for the portrait each frame until one comes back, then sets it and switches itself off,
 * even without an image.
 */
#include "game/presentation/PortraitPicture.h"

#include "game/content/FighterPortraits.h"

namespace game {

void PortraitPicture::Start() {
  Update();
}

void PortraitPicture::Update() {
  std::optional<eng::Sprite> sprite = FighterPortraits::Of(look);
  if (!sprite) return;
  if (image) image->sprite = *sprite;
  SetEnabled(false);  // its work is done
}

}  // namespace game
