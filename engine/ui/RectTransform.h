#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"

namespace eng {

// The rectangle of a UI object, placed in its parent's rectangle.
// Local values are in canvas units with y up. The anchors are fractions of the
// parent rectangle (0,0 bottom-left, 1,1 top-right); where they are apart the
// rectangle stretches with the parent. `anchoredPosition` is the pivot's
// offset from the anchor point, `sizeDelta` what the size adds to the anchors'
// span. The object's Transform adds its local position (x, y) to that offset
// and its local scale (x, y) around the pivot, so tweens of the transform move
// UI too; its rotation is not used.
//
// "World" positions of the UI are window pixels (origin top-left, y down): a
// canvas covers the window, so the plane of every rectangle is the window.
// Re-parent UI with SetParent below; Transform::SetParent knows nothing of
// anchors.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // The rectangle in its own local units, around the pivot.
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Sets sizeDelta so the rectangle has this size with the current anchors.
  void SetSize(glm::vec2 size);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  // The lower-left and upper-right corners' offsets from their anchors.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);

  // The pivot in window pixels; setting it moves anchoredPosition.
  glm::vec2 position() const;
  void SetPosition(glm::vec2 windowPixels);
  // Window pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> GetWorldCorners() const;
  Rect screenRect() const;

  bool RectangleContainsScreenPoint(glm::vec2 windowPixels) const;
  // The point, projected onto this rectangle's plane, in its local units
  // (relative to the pivot). False when the rectangle is scaled to nothing.
  bool ScreenPointToLocalPointInRectangle(glm::vec2 windowPixels, glm::vec2& local) const;
  bool ScreenPointToWorldPointInRectangle(glm::vec2 windowPixels, glm::vec2& world) const;
  glm::vec2 LocalPointToScreen(glm::vec2 local) const;

  // Anchors, then the position, of `other` (its size stays): puts this
  // rectangle where the other is, also under another parent.
  void CopyAnchorsAndPosition(const RectTransform& other);
  // Moves the object under `parent` (null: no parent). With worldPositionStays
  // the rectangle keeps its place and size in the window.
  void SetParent(RectTransform* parent, bool worldPositionStays = true);
  RectTransform* parentRect() const;

  // Layout, through the parents up to the root canvas (or the window).
  UiFrame frame() const;
  UiFrame FrameIn(const UiFrame& parentFrame) const;
  // The frame the object's rectangle is laid out in.
  static UiFrame ParentFrameOf(const SceneObject& object);

 private:
  struct AnchorSpan {
    glm::vec2 min;
    glm::vec2 max;
  };
  AnchorSpan AnchorsIn(const Rect& parentLocal) const;
  glm::vec2 transformOffset() const;
  glm::vec2 transformScale() const;
};

}  // namespace eng
