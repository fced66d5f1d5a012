#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// Rotation helpers in the engine's frame (+Z forward, +Y up). Euler angles are
// degrees applied Z, then X, then Y.
class Rotation {
 public:
  static glm::quat Euler(float x, float y, float z);
  static glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static glm::vec3 ToEuler(const glm::quat& q);  // degrees in [0, 360)
  static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
  // The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
  static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
  // Turns `from` towards `to` by at most maxDegrees (never past it).
  static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
  static float Angle(const glm::quat& a, const glm::quat& b);  // degrees
  static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
};

}  // namespace eng
