/*
 * Maps between window pixels and canvas units, and registers the canvas with the UI system while
 * it is enabled. The conversions and the frame share one scale factor, worked out afresh from the
 * window size on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const glm::vec2 window = Screen::size();
  if (screenMatchMode == ScreenMatchMode::Expand) {
    return std::min(window.x / referenceResolution.x, window.y / referenceResolution.y);
  }
  const float logWidth = std::log2(window.x / referenceResolution.x);
  const float logHeight = std::log2(window.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // A 2560x720 window over 1280x720 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about 1.41.
  // Expand would give 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const {
  return Screen::size() / scaleFactor();
}

glm::vec2 Canvas::ScreenToCanvasPoint(glm::vec2 windowPixels) const {
  const float s = scaleFactor();
  // Window y grows downward and canvas y upward, hence the flip.
  return {windowPixels.x / s, (Screen::size().y - windowPixels.y) / s};
}

// The window less its safe insets: the canvas's units keep their size, its
// edges (and so whatever is anchored to them) move in.
UiFrame Canvas::frame() const {
  const float s = scaleFactor();
  const glm::vec2 lo = Screen::safeMin(), hi = Screen::safeMax();
  const glm::vec2 half = (hi - lo) / s * 0.5f;
  UiFrame f;
  f.pivot = (lo + hi) * 0.5f;
  f.scale = {s, s};
  // Canvas units measured from the pivot, which sits at the safe area's centre in window pixels.
  f.local = {-half, half};
  return f;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::OnEnable() {
  if (UiSystem* ui = UiSystem::Find()) ui->AddCanvas(this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Find(false)) ui->RemoveCanvas(this);
}

}  // namespace eng
