#pragma once

#include <array>

#include <glm/glm.hpp>

namespace eng {

// The six planes of a view volume, normals pointing inwards, taken from a
// view-projection matrix whose clip depth runs from -w to w.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const glm::mat4& viewProjection);

  // Inside or crossing; a box near a corner may pass without touching (the
  // usual plane test, cheap and never misses a visible box).
  bool IntersectsBox(const glm::vec3& center, const glm::vec3& extents) const;
  bool IntersectsBounds(const glm::vec3& min, const glm::vec3& max) const {
    return IntersectsBox((min + max) * 0.5f, (max - min) * 0.5f);
  }
  bool Contains(const glm::vec3& point) const;

  // Left, right, bottom, top, near, far: xyz the unit normal, w the offset.
  const std::array<glm::vec4, 6>& planes() const { return planes_; }

 private:
  std::array<glm::vec4, 6> planes_{};
};

}  // namespace eng
