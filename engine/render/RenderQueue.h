#pragma once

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
  const Mesh* mesh;
  glm::mat4 model;
  float depth;  // of its bounds' centre, along the camera's forward
};

// The enabled renderers a camera sees, found through the renderers' own list
// so that a frame never walks the whole scene; nearest first, so that hidden
// pixels fail the depth test before they are shaded.
class RenderQueue {
 public:
  static void Collect(const Camera& camera, std::vector<RenderItem>& out, RenderStats& stats);
};

}  // namespace eng
