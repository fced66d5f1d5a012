#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace eng {
namespace {

struct Shape {
  std::string name;
  // Called inside the test body, so the mesh is built when its test runs and not while the
  // constants are initialised.
  std::function<std::shared_ptr<Mesh>()> make;
  glm::vec3 size;
  // True for a convex surface around the origin; it turns on the check that faces look away from
  // the centre.
  bool closed;
};

class MeshShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshShapes, TrianglesFaceOutwardsAlongTheirNormals) {
  auto mesh = GetParam().make();
  ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
  ASSERT_FALSE(mesh->indices.empty());
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  // Checked before the triangle loop, which uses the indices without a range check; a failed
  // ASSERT leaves the test here.
  for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->positions.size());
  for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
    const glm::vec3& a = mesh->positions[mesh->indices[t]];
    const glm::vec3& b = mesh->positions[mesh->indices[t + 1]];
    const glm::vec3& c = mesh->positions[mesh->indices[t + 2]];
    // Points to the side from which a, b, c run counter-clockwise. Its length is twice the
    // triangle's area, so zero means that the corners coincide or lie on one line.
    glm::vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
    // One corner's normal is enough to tell the side. It need not be parallel to the face, since
    // on a round shape the normals lean away from the flat triangle.
    glm::vec3 n = mesh->normals[mesh->indices[t]];
    ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3 << " winds inwards";
    // Convex shapes: the face looks away from the centre.
    if (GetParam().closed) {
      ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f), 0.0f);
    }
  }
}

TEST_P(MeshShapes, BoundsAreTheShapesSize) {
  auto mesh = GetParam().make();
  glm::vec3 size = mesh->boundsMax() - mesh->boundsMin();
  EXPECT_NEAR(glm::distance(size, GetParam().size), 0.0f, 1e-4f);
  // The two corners of a centred box cancel out: (0.5, 1, 1.5) + (-0.5, -1, -1.5) = 0.
  EXPECT_NEAR(glm::length(mesh->boundsMax() + mesh->boundsMin()), 0.0f, 1e-4f) << "centred";
}

// A suite of its own, since gtest instantiates by suite: the plane can be left out, whose rim has
// edges without a partner.
class ClosedMeshShapes : public MeshShapes {};

TEST_P(ClosedMeshShapes, HaveNoOpenEdges) {
  auto mesh = GetParam().make();
  // Weld by position: every edge of a closed surface is shared by two
  // triangles, running opposite ways.
  auto key = [&](std::uint32_t i) {
    // Vertices at one place may be separate in order to carry different normals, so they are
    // matched by position, rounded to a ten-thousandth of a unit: 0.5 becomes 5000.
    glm::ivec3 q = glm::round(mesh->positions[i] * 1e4f);
    return std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z);
  };
  std::map<std::pair<std::string, std::string>, int> edges;
  for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      // The remainder leads the third corner back to the first, giving the edges 0-1, 1-2 and 2-0.
      std::string from = key(mesh->indices[t + e]), to = key(mesh->indices[t + (e + 1) % 3]);
      ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    ASSERT_NE(reverse, edges.end()) << "open edge " << edge.first << " -> " << edge.second;
    ASSERT_EQ(reverse->second, count);
  }
}

const Shape kBox{"Box", [] { return Mesh::Box({1.0f, 2.0f, 3.0f}); }, {1, 2, 3}, true};
const Shape kSphere{"Sphere", [] { return Mesh::Sphere(0.5f); }, {1, 1, 1}, true};
const Shape kCapsule{"Capsule", [] { return Mesh::Capsule(0.5f, 2.0f); }, {1, 2, 1}, true};
// A height of 0.6 is less than the two caps need (2 * 0.5), so the expected size is that of a
// ball, 1 each way.
const Shape kShortCapsule{
    "ShortCapsule", [] { return Mesh::Capsule(0.5f, 0.6f); }, {1, 1, 1}, true};
const Shape kCylinder{"Cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f); }, {1, 2, 1}, true};
// The stand-ins drawn far away must keep the shape's size and stay closed.
const Shape kDistantSphere{
    "DistantSphere", [] { return Mesh::Sphere(0.5f)->distant; }, {1, 1, 1}, true};
const Shape kDistantCapsule{
    "DistantCapsule", [] { return Mesh::Capsule(0.5f, 2.0f)->distant; }, {1, 2, 1}, true};
const Shape kDistantCylinder{
    "DistantCylinder", [] { return Mesh::Cylinder(0.5f, 2.0f)->distant; }, {1, 2, 1}, true};
// The plane lies in x and z, so its height is 0 and it encloses nothing.
const Shape kPlane{"Plane", [] { return Mesh::Plane(10.0f, 4.0f); }, {10, 0, 4}, false};

// Gtest makes this part of the test's name, so the names must differ from each other and keep to
// letters and digits.
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Primitives, MeshShapes,
                         ::testing::Values(kBox, kSphere, kCapsule, kShortCapsule, kCylinder,
                                           kDistantSphere, kDistantCapsule, kDistantCylinder,
                                           kPlane),
                         ShapeName);
INSTANTIATE_TEST_SUITE_P(Primitives, ClosedMeshShapes,
                         ::testing::Values(kBox, kSphere, kCapsule, kShortCapsule, kCylinder,
                                           kDistantSphere, kDistantCapsule, kDistantCylinder),
                         ShapeName);

TEST(MeshTest, RoundShapesCarryALighterStandInDownToSixSegments) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    bool hasStandIn;
  };
  const Case cases[] = {
      {"sphere", Mesh::Sphere(0.5f, 16, 12), true},
      {"figure's sphere", Mesh::Sphere(0.5f, 12, 8), true},
      {"capsule", Mesh::Capsule(0.5f, 2.0f, 16, 4), true},
      {"figure's capsule", Mesh::Capsule(0.5f, 2.0f, 10, 3), true},
      {"cylinder", Mesh::Cylinder(0.5f, 2.0f, 16), true},
      {"six-sided capsule", Mesh::Capsule(0.5f, 2.0f, 6, 4), false},
      {"box", Mesh::Box(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.mesh->distant != nullptr, c.hasStandIn);
    if (!c.hasStandIn) continue;
    EXPECT_LT(c.mesh->distant->triangleCount(), c.mesh->triangleCount());
    EXPECT_GT(c.mesh->distantBelowPixels, 0.0f);
    EXPECT_EQ(c.mesh->distant->distant, nullptr);
  }
}

TEST(MeshTest, EveryMeshHasItsOwnId) {
  auto a = Mesh::Box();
  auto b = Mesh::Box();
  // The two boxes are alike, so an id worked out from the geometry would fail here.
  EXPECT_NE(a->id(), b->id());
}

}  // namespace
}  // namespace eng
