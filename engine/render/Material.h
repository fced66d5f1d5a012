#pragma once

#include <glm/glm.hpp>

namespace eng {

// How a mesh is shaded: Lambert lighting from the scene's directional light
// plus its ambient term, an optional glow, and the scene's fog.
struct Material {
  glm::vec4 color{1.0f};
  glm::vec3 emissive{0.0f};  // added after lighting; black for none
  bool fog = true;           // off for things that must stay clear in the distance
};

}  // namespace eng
