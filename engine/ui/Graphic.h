#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class RectTransform;

// Something the UI draws, and a target pointers can hit. It draws in its
// object's rectangle (the parent's, if the object has none). A graphic takes
// pointers while `raycastTarget` is set and it is switched on, whatever its
// alpha: an invisible full-window image still catches touches.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  // A second colour multiplied in, owned by a widget's look (a pressed button)
  // so the widget never overwrites `color`.
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  glm::vec4 drawColor() const { return color * tint_; }

  RectTransform* rectTransform() const;

  // Adds this graphic's quads, clipped to `clip` (window pixels).
  virtual void AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const = 0;

 protected:
  // Cuts the quad (and its uv) to the clip; nothing when nothing is left.
  static void AddClipped(UiDrawList& out, UiQuad quad, const Rect& clip);

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace eng
