#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"

namespace eng {

namespace {

std::uint64_t NextMeshId() {
  // Counting starts at 1, so the 0 of a fresh cache entry matches no mesh. The atomic keeps ids
  // unique when meshes are made on several threads.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Smaller than a fighter's glove in a match at 720 px, so a match looks the
// same; this small, half the segments stray from the outline by under a pixel.
constexpr float kDistantBelowPixels = 16.0f;
constexpr int kFewestSegments = 6;
constexpr int kFewestRings = 4;

std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> mesh) {
  mesh->RecalculateBounds();
  return mesh;
}

// Half the segments and rings, when that leaves a round enough shape.
int Coarser(int steps, int fewest) {
  return std::max(fewest, steps / 2);
}

std::shared_ptr<Mesh> WithDistant(std::shared_ptr<Mesh> mesh, std::shared_ptr<Mesh> distant) {
  if (distant->triangleCount() >= mesh->triangleCount()) return mesh;
  mesh->distant = std::move(distant);
  mesh->distantBelowPixels = kDistantBelowPixels;
  return mesh;
}

// A quarter circle of `rings` steps from the pole at `fromAngle` radians.
void AddArc(std::vector<MeshBuilder::ProfilePoint>& profile, float radius, float centerY,
            float fromAngle, int rings) {
  for (int i = 0; i <= rings; ++i) {
    float angle = fromAngle + glm::half_pi<float>() * static_cast<float>(i) / rings;
    // The angle is measured from +Y: 0 is the top pole, half pi the equator and pi the bottom
    // pole.
    glm::vec2 normal(std::sin(angle), std::cos(angle));
    profile.push_back({radius * normal.x, centerY + radius * normal.y, normal});
  }
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    // Without vertices there is no front() to start from; the bounds become a point at the origin.
    boundsMin_ = boundsMax_ = glm::vec3(0.0f);
    return;
  }
  boundsMin_ = boundsMax_ = positions.front();
  for (const glm::vec3& p : positions) {
    boundsMin_ = glm::min(boundsMin_, p);
    boundsMax_ = glm::max(boundsMax_, p);
  }
}

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder builder(*mesh);
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
  // Each pair of half-edges is ordered so that its cross product points the same way as the face's
  // centre: y cross z is +x, z cross y is -x.
  builder.AddQuad(x, y, z);
  builder.AddQuad(-x, z, y);
  builder.AddQuad(y, z, x);
  builder.AddQuad(-y, x, z);
  builder.AddQuad(z, x, y);
  builder.AddQuad(-z, y, x);
  return Finished(mesh);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  auto mesh = BuildSphere(radius, segments, rings);
  // With this few segments, halving would be raised back to the minimum and save none.
  if (segments <= kFewestSegments) return mesh;
  return WithDistant(
      mesh, BuildSphere(radius, Coarser(segments, kFewestSegments), Coarser(rings, kFewestRings)));
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int capRings) {
  auto mesh = BuildCapsule(radius, height, segments, capRings);
  if (segments <= kFewestSegments) return mesh;
  return WithDistant(
      mesh, BuildCapsule(radius, height, Coarser(segments, kFewestSegments), Coarser(capRings, 2)));
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  auto mesh = BuildCylinder(radius, height, segments);
  if (segments <= kFewestSegments) return mesh;
  return WithDistant(mesh, BuildCylinder(radius, height, Coarser(segments, kFewestSegments)));
}

std::shared_ptr<Mesh> Mesh::BuildSphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<MeshBuilder::ProfilePoint> profile;
  int half = std::max(1, rings / 2);
  AddArc(profile, radius, 0.0f, 0.0f, half);
  // The upper arc ends on the equator, where the lower one begins; keeping both points would
  // double that ring.
  profile.pop_back();
  AddArc(profile, radius, 0.0f, glm::half_pi<float>(), rings - half);
  MeshBuilder(*mesh).AddLathe(profile, std::max(3, segments));
  return Finished(mesh);
}

std::shared_ptr<Mesh> Mesh::BuildCapsule(float radius, float height, int segments, int capRings) {
  auto mesh = std::make_shared<Mesh>();
  // The height covers both caps: height 2 and radius 0.5 put the cap centres at 0.5 and -0.5. A
  // height below the diameter puts both at 0, which gives a sphere.
  float centerY = std::max(0.0f, height * 0.5f - radius);
  std::vector<MeshBuilder::ProfilePoint> profile;
  AddArc(profile, radius, centerY, 0.0f, std::max(1, capRings));
  // Both equator points stay here, as the band between them is the straight side.
  AddArc(profile, radius, -centerY, glm::half_pi<float>(), std::max(1, capRings));
  MeshBuilder(*mesh).AddLathe(profile, std::max(3, segments));
  return Finished(mesh);
}

std::shared_ptr<Mesh> Mesh::BuildCylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  float top = height * 0.5f;
  const glm::vec2 up(0, 1), out(1, 0), down(0, -1);
  // Rims repeat with the side's normal so the edges stay sharp.
  MeshBuilder(*mesh).AddLathe({{0.0f, top, up},
                               {radius, top, up},
                               {radius, top, out},
                               {radius, -top, out},
                               {radius, -top, down},
                               {0.0f, -top, down}},
                              std::max(3, segments));
  return Finished(mesh);
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth) {
  auto mesh = std::make_shared<Mesh>();
  // Z cross X is +Y, so the quad faces up.
  MeshBuilder(*mesh).AddQuad(glm::vec3(0.0f), glm::vec3(0, 0, depth * 0.5f),
                             glm::vec3(width * 0.5f, 0, 0));
  return Finished(mesh);
}

}  // namespace eng
