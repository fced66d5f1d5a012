#pragma once

#include <glm/glm.hpp>

namespace eng {

// The points p with dot(normal, p) + distance = 0; normal is unit length and
// points to the positive side.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  Plane(const glm::vec3& unitNormal, float d) : normal(unitNormal), distance(d) {}
  Plane(const glm::vec3& unitNormal, const glm::vec3& pointOnPlane)
      : normal(unitNormal), distance(-glm::dot(unitNormal, pointOnPlane)) {}
  // From the coefficients (a, b, c, d) of a x + b y + c z + d = 0, normalised.
  static Plane FromCoefficients(const glm::vec4& abcd);

  float GetDistanceToPoint(const glm::vec3& point) const {
    return glm::dot(normal, point) + distance;
  }
  bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0.0f; }
};

}  // namespace eng
