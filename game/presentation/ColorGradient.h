#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace game {

// Colours along 0...1, blended linearly between keys and held beyond the
// ends. Without keys it is white.
class ColorGradient {
 public:
  struct Key {
    float time;
    glm::vec4 color;
  };

  ColorGradient() = default;
  explicit ColorGradient(std::vector<Key> keys);

  glm::vec4 Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace game
