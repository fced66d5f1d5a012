#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A picture, or a flat colour without a sprite, stretched over the rectangle.
// A Filled image shows only `fillAmount` of itself, cut along the fill method
// from the fill origin (0: left or bottom, 1: right or top); the picture is
// cut, not squeezed. A Sliced image keeps its sprite's border at
// `borderScale` canvas units a texel and stretches only the middle (a panel
// whose rounded corners and rim stay the same on any size).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float borderScale = 1.0f;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept within 0..1

  void AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const override;

 private:
  void ApplyFill(UiQuad& quad) const;
  void AppendSliced(const UiFrame& frame, const Rect& clip, const glm::vec4& colour,
                    UiDrawList& out) const;

  float fillAmount_ = 1.0f;
};

}  // namespace eng
