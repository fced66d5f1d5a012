/*
 * Sorts the colour keys by time once, on construction, so that Evaluate can take the first key at
 * or after the asked time and blend from the one before it.
 */
#include "game/presentation/ColorGradient.h"

#include <algorithm>

namespace game {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

glm::vec4 ColorGradient::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec4(1.0f);
  if (time <= keys_.front().time) return keys_.front().color;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (time > b.time) continue;
    float span = b.time - a.time;
    // Between keys at 0.2 and 0.6, time 0.3 gives k = 0.1 / 0.4 = 0.25.
    float k = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.color + (b.color - a.color) * k;
  }
  return keys_.back().color;
}

}  // namespace game
