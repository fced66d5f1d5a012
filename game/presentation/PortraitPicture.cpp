#include "game/presentation/PortraitPicture.h"

#include "game/content/FighterPortraits.h"

namespace game {

void PortraitPicture::Start() {
  if (image) image->sprite = FighterPortraits::Of(look);
}

}  // namespace game
