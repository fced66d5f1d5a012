#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Shows a value between minValue and maxValue as a bar: the fill rectangle's
// anchors cover the filled share of its parent (give it a zero sizeDelta to
// fill exactly), and the handle, if any, sits at the value. Display only:
// pointers do not move it.
class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Kept within the range (and rounded with wholeNumbers); raises
  // onValueChanged when the kept value differs.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);
  // Puts the fill and handle at the current value (after changing them or the range).
  void Rebuild();

  void OnEnable() override { Rebuild(); }

 private:
  float Clamp(float value) const;

  float value_ = 0.0f;
};

}  // namespace eng
