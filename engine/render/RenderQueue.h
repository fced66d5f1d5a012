#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"

namespace eng {

class Camera;
class Mesh;
class MeshRenderer;

// One renderer to draw this frame, with its placement.
struct RenderItem {
  const MeshRenderer* renderer;
  const Mesh* mesh;                     // the renderer's mesh or, far away, its stand-in
  const std::shared_ptr<Mesh>* source;  // the same, as held, for the GPU copy
  glm::mat4 model;  // of the renderer's object, for a skinned mesh too
  bool skinned;     // posed by its joints: drawn on its own
  float depth;  // of its bounds' centre, along the camera's forward
};

// The enabled renderers a camera sees, found through the renderers' own list
// so that a frame never walks the whole scene; nearest first, so that hidden
// pixels fail the depth test before they are shaded.
class RenderQueue {
 public:
  // `pixelScale`: the drawn picture's pixels per camera pixel, which the
  // level of detail follows.
  static void Collect(const Camera& camera, float pixelScale, std::vector<RenderItem>& out,
                      RenderStats& stats);
  // The same among these renderers only, switched on or not (a picture drawn
  // off screen of objects the frame's view must not show).
  static void CollectFrom(const std::vector<MeshRenderer*>& renderers, const Camera& camera,
                          std::vector<RenderItem>& out, RenderStats& stats);
  // What Collect logs about renderers without a mesh, for frames that collect nothing.
  static void ReportMissingMeshes();
  // The mesh, or the stand-in of the detail its size in pixels calls for.
  static const std::shared_ptr<Mesh>& DetailFor(const std::shared_ptr<Mesh>& mesh, float pixels);
};

}  // namespace eng
