/*
 * Takes the planes of a view volume from the rows of a view-projection matrix and tests boxes and
 * points against them by signed distance.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace eng {

namespace {

glm::vec4 Row(const glm::mat4& m, int i) {
  return {m[0][i], m[1][i], m[2][i], m[3][i]};
}

glm::vec4 Normalized(const glm::vec4& plane) {
  float length = glm::length(glm::vec3(plane));
  return length > 0.0f ? plane / length : plane;
}

float Distance(const glm::vec4& plane, const glm::vec3& point) {
  return glm::dot(glm::vec3(plane), point) + plane.w;
}

}  // namespace

Frustum::Frustum(const glm::mat4& viewProjection) {
  const glm::vec4 x = Row(viewProjection, 0);
  const glm::vec4 y = Row(viewProjection, 1);
  const glm::vec4 z = Row(viewProjection, 2);
  const glm::vec4 w = Row(viewProjection, 3);
  // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; y and z work alike.
  planes_ = {Normalized(w + x), Normalized(w - x), Normalized(w + y),
             Normalized(w - y), Normalized(w + z), Normalized(w - z)};
}

bool Frustum::IntersectsBox(const glm::vec3& center, const glm::vec3& extents) const {
  for (const glm::vec4& plane : planes_) {
    // The box's half-size along the normal: extents (1, 2, 3) against (0, 1, 0) reach 2, so a
    // centre 2.5 behind the plane is outside.
    float reach = glm::dot(extents, glm::abs(glm::vec3(plane)));
    if (Distance(plane, center) < -reach) return false;
  }
  return true;
}

bool Frustum::Contains(const glm::vec3& point) const {
  for (const glm::vec4& plane : planes_) {
    if (Distance(plane, point) < 0.0f) return false;
  }
  return true;
}

}  // namespace eng
