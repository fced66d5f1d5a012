#pragma once

#include <glm/glm.hpp>

namespace eng {

// How a mesh is shaded: Lambert lighting from the scene's directional light,
// its spot lights and its ambient term, a highlight, an optional glow, and
// the scene's fog.
struct Material {
  // Opaque meshes are drawn first; the others after them, over what is
  // already there, without hiding what lies behind.
  enum class Blend {
    Opaque,
    Alpha,     // mixed in by the colour's alpha (times the vertices'): shadows, decals
    Additive,  // its glow added, faded where the surface turns away from the eye: light beams
  };

  glm::vec4 color{1.0f};
  glm::vec3 emissive{0.0f};  // added after lighting; black for none
  bool fog = true;           // off for things that must stay clear in the distance
  float specular = 0.0f;     // strength of the lights' highlight; 0 for none
  float shininess = 24.0f;   // higher: a smaller, sharper highlight
  Blend blend = Blend::Opaque;
};

}  // namespace eng
