#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

// Triangles in the object's local frame. Front faces wind clockwise seen from
// outside (the left-handed frame's convention). Renderers upload a mesh on
// first use and again whenever `version` changes; share one mesh between many
// renderers rather than making a copy for each.
class Mesh {
 public:
  Mesh();

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position, unit length
  std::vector<std::uint32_t> indices;
  // Optional, one per position: multiplied into the material's colour.
  std::vector<glm::vec4> colors;
  // Optional skinning, one per position: up to four joints (indices into the
  // renderer's `joints`) and their weights, which add up to 1. `bindPoses`
  // takes the mesh's frame to each joint's own at rest.
  std::vector<glm::u8vec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<glm::mat4> bindPoses;
  // How far a vertex lies from its heaviest joint's rest position at most: a
  // posed mesh's bounds are its joints' grown by this much.
  float skinReach = 0.0f;
  std::uint32_t version = 1;  // bump after editing, then RecalculateBounds
  // A lighter stand-in, drawn while the mesh spans fewer than `distantBelowPixels`
  // pixels of the picture (its bounds' diameter): a distant figure's limb is a
  // few pixels wide, and its vertices are paid for on one thread. May have its own.
  // Editing the mesh leaves the stand-in as it was: reset it when reshaping.
  std::shared_ptr<Mesh> distant;
  float distantBelowPixels = 0.0f;

  std::uint64_t id() const { return id_; }
  glm::vec3 boundsMin() const { return boundsMin_; }
  glm::vec3 boundsMax() const { return boundsMax_; }
  void RecalculateBounds();
  std::size_t triangleCount() const { return indices.size() / 3; }
  bool skinned() const { return !bindPoses.empty() && joints.size() == positions.size(); }

  // Centred on the origin, sizes as the usual unit primitives. The default
  // tessellation is light: figures are small on a phone's screen, and vertex
  // work is what a software renderer does on one thread. Round shapes carry a
  // coarser `distant` stand-in for when they are only a few pixels across.
  static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
  // Upright along Y; `height` includes both end caps.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                       int capRings = 4);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f,
                                        int segments = 16);
  // Lies in the XZ plane, facing +Y; seen from below it is not drawn.
  static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);

 private:
  static std::shared_ptr<Mesh> BuildSphere(float radius, int segments, int rings);
  static std::shared_ptr<Mesh> BuildCapsule(float radius, float height, int segments, int capRings);
  static std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments);

  std::uint64_t id_;
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
};

}  // namespace eng
