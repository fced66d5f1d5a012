/*
 * Scales plane coefficients to a unit normal: (0, 2, 0, -6) becomes normal (0, 1, 0), distance -3.
 */
#include "engine/core/Plane.h"

namespace eng {

Plane Plane::FromCoefficients(const glm::vec4& abcd) {
  float length = glm::length(glm::vec3(abcd));
  // A zero normal has no direction to scale, so the plane y = 0 stands in.
  if (length <= 0.0f) return Plane(glm::vec3(0.0f, 1.0f, 0.0f), 0.0f);
  return Plane(glm::vec3(abcd) / length, abcd.w / length);
}

}  // namespace eng
