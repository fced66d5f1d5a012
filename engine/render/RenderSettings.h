#pragma once

#include <glm/glm.hpp>

namespace eng {

// The lighting of the scene being drawn; scene builders set it when they load.
struct RenderSettings {
  glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels
  glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
  glm::vec3 ambientColor{0.35f, 0.37f, 0.42f};
  bool fog = false;
  glm::vec3 fogColor{0.5f, 0.55f, 0.6f};
  float fogStart = 20.0f;  // world distance from the camera
  float fogEnd = 60.0f;

  static RenderSettings& Active();
};

}  // namespace eng
