/*
 * Converts between degrees, directions and quaternions, and measures or blends rotations. Callers
 * pass degrees and glm gets radians. ToEuler undoes Euler, and RotateTowards turns the gap found
 * by Angle into a fraction for Slerp.
 */
#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// fmod keeps the sign, so -90 becomes 270. Results within 1e-4 of a full turn snap to 0: a tiny
// negative plus 360 could round to 360 itself, outside the range.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}
}  // namespace

glm::quat Rotation::Euler(float x, float y, float z) {
  glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
  // The rightmost factor acts first: Z, then X, then Y.
  return qy * qx * qz;
}

glm::vec3 Rotation::ToEuler(const glm::quat& q) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; element (row 1, col 2) = -sin(x)
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin covers only -90 to 90, so Euler(100, 0, 0) comes back as the equal rotation (80, 180,
  // 180).
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90, y and z turn about the same axis and cannot be told apart. z is set to 0
    // and y takes the whole turn: Euler(90, 30, 10) reads as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Rotation::AngleAxis(float degrees, const glm::vec3& axis) {
  // The axis may have any length but zero, which has no direction to normalize.
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Rotation::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along `up`: any right vector will do.
    r = glm::cross(glm::vec3(0, 0, 1), f);
    // `forward` lies along Z as well, so X is sure to be perpendicular.
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  }
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Rotation::Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence abs. The cap keeps a dot product rounded above 1 from
  // making acos return NaN.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::quat Rotation::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also keeps the division below away from zero.
  if (angle < 1e-4f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3.
  float t = std::min(1.0f, maxDegrees / angle);
  return Slerp(from, to, t);
}

glm::quat Rotation::Slerp(const glm::quat& a, const glm::quat& b, float t) {
  glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;  // the short way round
  return glm::normalize(glm::slerp(a, end, std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace eng
