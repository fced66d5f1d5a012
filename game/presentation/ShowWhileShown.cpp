/*
 * Compares the two states each frame and calls SetActive only on a difference; a missing `watched`
 * counts as off.
 */
#include "game/presentation/ShowWhileShown.h"

namespace game {

void ShowWhileShown::Update() {
  if (!shown) return;
  const bool on = watched && watched->activeSelf();
  if (shown->activeSelf() != on) shown->SetActive(on);
}

}  // namespace game
