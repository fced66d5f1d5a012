#pragma once

#include <glm/glm.hpp>

namespace eng {

// An axis-aligned box in world space, kept as centre and half sizes.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  Bounds() = default;
  // size is the full edge lengths.
  Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(size * 0.5f) {}
  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  void SetMinMax(const glm::vec3& min, const glm::vec3& max);

  // Points and boxes on the boundary count as inside and touching.
  bool Contains(const glm::vec3& point) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(const glm::vec3& point);
  void Encapsulate(const Bounds& other);
};

}  // namespace eng
