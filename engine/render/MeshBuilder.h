#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace eng {

// Builds the procedural meshes: flat quads and shapes turned around the Y
// axis from a profile. Triangles are wound from their vertex normals, and
// the degenerate ones at poles and rims are dropped.
class MeshBuilder {
 public:
  // A point of a turned profile: distance from the axis, height, and the
  // normal in that (radius, height) plane.
  struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
  };

  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  // Centre plus or minus the half-edges u and v; faces along cross(u, v).
  void AddQuad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v);
  void AddLathe(const std::vector<ProfilePoint>& profile, int segments);
  // A triangle of existing vertices, wound to face along their normals;
  // dropped when degenerate.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

 private:
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);

  Mesh& mesh_;
};

}  // namespace eng
