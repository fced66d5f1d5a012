/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. Both
 * setters pass through Clamp and then Rebuild; only SetValue raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Slider::SetValue(float value) {
  const float kept = Clamp(value);
  const bool changed = kept != value_;
  value_ = kept;
  // Rebuilt before the event is raised, so listeners find the value and the anchors already up to
  // date.
  Rebuild();
  if (changed) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
  Rebuild();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // The clamp matters when the range was changed after the value was stored. A reversed range
  // works too: 4 between 10 and 0 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::Rebuild() {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    // Both axes are reset first, so nothing of a former direction remains. At n = 0.25,
    // RightToLeft then moves anchorMin.x to 0.75 and the fill covers 0.75..1.
    fill->anchorMin = glm::vec2(0.0f);
    fill->anchorMax = glm::vec2(1.0f);
    (reversed ? fill->anchorMin : fill->anchorMax)[axis] = reversed ? 1.0f - n : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed ? 1.0f - n : n;
    handle->anchorMin = glm::vec2(0.0f);
    handle->anchorMax = glm::vec2(1.0f);
    handle->anchorMin[axis] = at;
    handle->anchorMax[axis] = at;
  }
}

float Slider::Clamp(float value) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // lo and hi are sorted because std::clamp requires it; NaN and infinities become lo.
  float kept = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
  if (wholeNumbers) kept = std::round(kept);
  return kept;
}

}  // namespace eng
