/*
 * Converts vectors, quaternions and placements between glm and Bullet for the physics code.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::physics_internal {

inline btVector3 ToBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
// glm's constructor takes w first while Bullet's takes it last, so the order differs between the
// two directions.
inline glm::quat ToGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}
// Holds rotation and translation only; scale has to go into the shapes.
inline btTransform Pose(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}
inline btTransform Offset(const glm::vec3& position) {
  return btTransform(btQuaternion::getIdentity(), ToBt(position));
}

}  // namespace eng::physics_internal
