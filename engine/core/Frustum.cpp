/*
 * Builds a camera's six view planes in world space and tests boxes against them. The camera
 * overload multiplies projection by view and hands the product to the matrix overload, which reads
 * the planes from its rows.
 */
#include "engine/core/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Frustum::Planes Frustum::CalculateFrustumPlanes(const glm::mat4& m) {
  // Rows of the matrix (glm stores columns).
  const glm::vec4 x(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 y(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 z(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is in view when -w <= x <= w, and likewise for y and z. So w + x >= 0 gives the left
  // plane, w - x >= 0 the right.
  return {Plane::FromCoefficients(w + x), Plane::FromCoefficients(w - x),
          Plane::FromCoefficients(w + y), Plane::FromCoefficients(w - y),
          Plane::FromCoefficients(w + z), Plane::FromCoefficients(w - z)};
}

Frustum::Planes Frustum::CalculateFrustumPlanes(const glm::vec3& cameraPosition,
                                                const glm::quat& cameraRotation, float fieldOfView,
                                                float aspect, float nearClip, float farClip) {
  return CalculateFrustumPlanes(ProjectionMatrix(fieldOfView, aspect, nearClip, farClip) *
                                ViewMatrix(cameraPosition, cameraRotation));
}

glm::mat4 Frustum::ViewMatrix(const glm::vec3& cameraPosition, const glm::quat& cameraRotation) {
  glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), cameraPosition) * glm::mat4_cast(cameraRotation);
  return glm::inverse(cameraToWorld);
}

glm::mat4 Frustum::ProjectionMatrix(float fieldOfView, float aspect, float nearClip,
                                    float farClip) {
  // NO means depth from -w to w, which the near plane w + z relies on.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

bool Frustum::TestPlanesAABB(const Planes& planes, const Bounds& bounds) {
  // A zero normal component gives sign 0, harmless since that axis adds nothing to the distance. A
  // box outside the volume but beyond no single plane still passes.
  for (const Plane& plane : planes) {
    // The corner furthest along the normal; if even it is outside, all are.
    glm::vec3 corner = bounds.center + bounds.extents * glm::sign(plane.normal);
    if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
  }
  return true;
}

}  // namespace eng
