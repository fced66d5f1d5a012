/*
 * Builds the planes afresh on each call from the object's current position and rotation and the
 * four lens fields, so a moved rig needs no notice.
 */
#include "game/presentation/PlayView.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

namespace game {

eng::Frustum::Planes PlayView::frustumPlanes() const {
  return eng::Frustum::CalculateFrustumPlanes(transform().position(), transform().rotation(),
                                              fieldOfView, aspect, nearClipPlane, farClipPlane);
}

PlayView* PlayView::Find() {
  return eng::FindObjectOfType<PlayView>();
}

}  // namespace game
