#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderSettings.h"

namespace eng {

class Camera;
class MeshRenderer;

// A picture to draw off screen (a portrait, a card's art): what a camera sees
// of a few renderers only, under a light of its own. The camera and the
// renderers may sit on switched-off objects, so nothing of them shows in the
// frame's view; the camera takes the picture's size as its own.
struct PictureRequest {
  Camera* camera = nullptr;
  std::vector<MeshRenderer*> renderers;
  glm::ivec2 size{128, 128};  // of the picture handed back
  // Drawn this many times larger each way, then averaged down: smooth edges
  // without a multisampled target, which GLES 3.0 cannot read back.
  int supersample = 2;
  RenderSettings lighting;
  // Alpha 0 leaves the picture see-through where nothing was drawn.
  glm::vec4 background{0.0f};
};

}  // namespace eng
