/*
 * An axis-aligned box of two corners, with the size, hit and overlap arithmetic that layout and
 * clipping build on.
 */
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace eng {

// An axis-aligned box, in whichever space its user says.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) {
    return {position, position + size};
  }
  // Big enough to hold any window.
  static Rect Unbounded() { return {glm::vec2(-1e9f), glm::vec2(1e9f)}; }

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Both edges count as inside, so a point shared by two touching boxes is in both; an inverted
  // box contains nothing.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Boxes that don't overlap give an inverted result, such as 0..10 with 20..30 giving min 20 and
  // max 10, for which empty() is true.
  Rect Intersect(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect& other) const = default;
};

}  // namespace eng
