/*
 * Works on boxes stored as centre and half sizes; growing one goes through its corners and back,
 * so corners 2 and 6 become centre 4, half size 2.
 */
#include "engine/core/Bounds.h"

namespace eng {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
  center = (min + max) * 0.5f;
  extents = (max - min) * 0.5f;
}

bool Bounds::Contains(const glm::vec3& point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

// Boxes meet when, on each axis, their centres are no further apart than the summed half sizes.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(const glm::vec3& point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

}  // namespace eng
