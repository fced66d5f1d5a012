/*
 * Recomputes each graphic's alpha from its captured colour, never from its current one, so
 * repeated changes of opacity or fade do not build up.
 */
#include "game/input/TouchControlLook.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace game {

void TouchControlLook::Capture() {
  parts_.clear();
  for (eng::Graphic* graphic : gameObject()->GetComponentsInChildren<eng::Graphic>(true)) {
    parts_.push_back({graphic, graphic->color});
  }
  Apply();
}

void TouchControlLook::SetOpacity(float opacity) {
  opacity_ = std::max(opacity, 0.0f);
  Apply();
}

void TouchControlLook::SetFade(float fade) {
  fade_ = std::clamp(fade, 0.0f, 1.0f);
  Apply();
}

void TouchControlLook::Apply() {
  for (Part& part : parts_) {
    if (!part.graphic) continue;
    glm::vec4 colour = part.designed;
    // Capped before the fade, so the fade starts from what is visible: alpha 0.8 at opacity 1.5 is
    // held to 1, and a fade of 0.5 then gives 0.5, not 0.6.
    colour.a = std::min(colour.a * opacity_, 1.0f) * fade_;
    part.graphic->color = colour;
  }
}

}  // namespace game
