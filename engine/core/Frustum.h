#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Plane.h"

namespace eng {

// A camera's view volume as six planes whose normals point inwards, in the
// order left, right, bottom, top, near, far. Cameras look along their local
// +Z with +Y up and +X to the right of the picture (a left-handed view).
class Frustum {
 public:
  using Planes = std::array<Plane, 6>;

  // Planes of a view-projection matrix whose clip depth runs from -w to w.
  static Planes CalculateFrustumPlanes(const glm::mat4& viewProjection);
  // Planes of a perspective camera; the field of view is vertical, in degrees.
  static Planes CalculateFrustumPlanes(const glm::vec3& cameraPosition,
                                       const glm::quat& cameraRotation, float fieldOfView,
                                       float aspect, float nearClip, float farClip);

  // World to camera: the camera's forward becomes +Z.
  static glm::mat4 ViewMatrix(const glm::vec3& cameraPosition, const glm::quat& cameraRotation);
  static glm::mat4 ProjectionMatrix(float fieldOfView, float aspect, float nearClip, float farClip);

  // True when the box is inside the volume or crosses its boundary.
  static bool TestPlanesAABB(const Planes& planes, const Bounds& bounds);
};

}  // namespace eng
