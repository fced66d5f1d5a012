/*
 * Casts one ray a frame and takes the shadow's position, size and tilt from the hit. A miss sets
 * only the scale, to zero; the object stays on, so the next hit brings it back.
 */
#include "game/presentation/SimpleBlobShadow.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Rotation.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The turn that takes up onto the ground's normal.
glm::quat TiltTo(const glm::vec3& normal) {
  glm::vec3 axis = glm::cross(kUp, normal);
  float sine = glm::length(axis);
  // A normal along the vertical gives no axis to turn about, and dividing by a sine near zero
  // would spoil the rotation.
  if (sine < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  float degrees = glm::degrees(std::atan2(sine, glm::dot(kUp, normal)));
  return eng::Rotation::AngleAxis(degrees, axis / sine);
}

}  // namespace

void SimpleBlobShadow::LateUpdate() {
  if (!FollowBone) return;
  eng::RaycastHit hit;
  const glm::vec3 origin = FollowBone->transform().position();
  if (!eng::Physics::Raycast(origin, -kUp, rayDist, GroundLayerMask, hit)) {
    transform().SetLocalScale(glm::vec3(0.0f));
    return;
  }
  transform().SetPosition(hit.point + kUp * Yoffset);
  // At the default scale a bone 2 metres up leaves 1 - 0.4 = 0.6 of the size, and from 5 metres
  // nothing; the clamp stops it turning negative beyond that.
  float size = BlobShadowSize * std::max(0.0f, 1.0f - hit.distance * DistanceScale);
  transform().SetLocalScale(glm::vec3(size, 1.0f, size));
  transform().SetRotation(followTerrainRotation ? TiltTo(hit.normal)
                                                : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
