/*
 * Appends vertices and triangles to a mesh it only refers to, so several shapes can go into one
 * mesh. Vertices come first, because a triangle reads their positions and normals to decide
 * whether to keep itself and which way to wind. Bounds and version are left to the caller.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {
constexpr float kDegenerateArea = 1e-10f;
}

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
  mesh_.positions.push_back(position);
  // The normal needs some length, as a zero one can't be normalised.
  mesh_.normals.push_back(glm::normalize(normal));
  return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& p = mesh_.positions;
  glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
  // The cross product's squared length is four times the squared area, so no root is needed.
  if (glm::dot(face, face) < kDegenerateArea) return;
  glm::vec3 outward = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
  if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v) {
  glm::vec3 normal = glm::cross(u, v);
  std::uint32_t a = AddVertex(center - u - v, normal);
  std::uint32_t b = AddVertex(center + u - v, normal);
  std::uint32_t c = AddVertex(center + u + v, normal);
  std::uint32_t d = AddVertex(center - u + v, normal);
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, int segments) {
  const std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
  // One vertex more than segments: the last lies on the first, so a band never has to wrap its
  // indices. With 16 segments a ring has 17 vertices, and vertex 3 of ring 2 is first + 37.
  const std::uint32_t ring = static_cast<std::uint32_t>(segments + 1);
  for (const ProfilePoint& point : profile) {
    for (int s = 0; s <= segments; ++s) {
      float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
      AddVertex(around * point.radius + glm::vec3(0.0f, point.y, 0.0f),
                around * point.normal.x + glm::vec3(0.0f, point.normal.y, 0.0f));
    }
  }
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      std::uint32_t a = first + r * ring + s;
      std::uint32_t b = a + ring;
      AddTriangle(a, b, b + 1);
      AddTriangle(a, b + 1, a + 1);
    }
  }
}

}  // namespace eng
