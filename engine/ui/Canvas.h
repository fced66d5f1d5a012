#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"

namespace eng {

// The root of a UI tree, drawn over the 3D picture. Its rectangle is the
// whole window, measured in canvas units: the layout is authored at
// `referenceResolution` and scaled to the window, matching its width (0),
// its height (1) or a blend of both in log space (0.5); or, with Expand, as
// large as fits while the whole reference rectangle stays inside the window.
// A window of another shape gets a canvas of that shape, so anchors decide
// where things go. The canvas's rectangle leaves out the screen's safe insets
// (Screen::safeInsets), so nothing anchored to its edges sits under a cutout.
// Canvases draw in `sortingOrder` (higher on top; equal orders in the order
// they were switched on). A canvas inside another canvas's tree is laid out
// and drawn as part of that tree.
class Canvas : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  glm::vec2 referenceResolution{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // Canvas units across the window.
  glm::vec2 size() const;
  // Canvas units from the canvas's bottom-left corner.
  glm::vec2 ScreenToCanvasPoint(glm::vec2 windowPixels) const;
  UiFrame frame() const;
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
