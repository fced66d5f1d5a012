/*
 * Checks a box given by its centre and full size: its corners, its growth to take in a point, and
 * its containment and overlap tests, where touching counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Bounds.h"

namespace eng {
namespace {

TEST(Bounds, SizeMinAndMax) {
  Bounds b(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(2.0f, 4.0f, 6.0f));
  // Extents are half the size: (2, 4, 6) / 2 = (1, 2, 3).
  EXPECT_EQ(b.extents, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(b.min(), glm::vec3(0.0f));
  EXPECT_EQ(b.max(), glm::vec3(2.0f, 4.0f, 6.0f));
  EXPECT_EQ(Bounds::FromMinMax(b.min(), b.max()).center, b.center);
  b.Encapsulate(glm::vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.min(), glm::vec3(-1.0f, 0.0f, 0.0f));
}

TEST(Bounds, BoundaryCountsAsInside) {
  Bounds unit(glm::vec3(0.0f), glm::vec3(2.0f));
  struct Case {
    glm::vec3 point;
    bool inside;
  };
  for (Case c : std::vector<Case>{
           {{0, 0, 0}, true}, {{1, 1, 1}, true}, {{1.01f, 0, 0}, false}, {{0, -1.01f, 0}, false}}) {
    EXPECT_EQ(unit.Contains(c.point), c.inside) << c.point.x << " " << c.point.y;
  }
  // The unit box ends at x = 1. A box of size 2 centred at 2 starts there and touches; centred at
  // 2.01 it leaves a gap of 0.01.
  EXPECT_TRUE(unit.Intersects(Bounds(glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f))));
  EXPECT_FALSE(unit.Intersects(Bounds(glm::vec3(2.01f, 0.0f, 0.0f), glm::vec3(2.0f))));
  EXPECT_TRUE(unit.Intersects(Bounds(glm::vec3(0.5f), glm::vec3(0.1f))));
}

}  // namespace
}  // namespace eng
