/*
 * Polls watched each frame; hiding_ remembers the last result, so hidden is switched back on only
 * once.
 */
#include "game/presentation/HideWhileShown.h"

namespace game {

void HideWhileShown::Update() {
  if (!hidden) return;
  const bool shown = watched && watched->activeSelf();
  if (shown && hidden->activeSelf()) hidden->SetActive(false);
  if (!shown && hiding_) hidden->SetActive(true);
  hiding_ = shown;
}

}  // namespace game
