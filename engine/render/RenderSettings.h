#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eng {

// A cone of light from a point, as a lamp on a rig throws it.
struct SpotLight {
  glm::vec3 position{0.0f, 5.0f, 0.0f};
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  glm::vec3 color{1.0f};                   // may be brighter than 1
  float range = 10.0f;                     // where it has faded out
  float innerDegrees = 20.0f;              // full strength inside this half-angle
  float outerDegrees = 35.0f;              // none outside this one
};

// The lighting of the scene being drawn; scene builders set it when they load.
struct RenderSettings {
  // The shader lights this many spots at most; more are left out.
  static constexpr int kMostSpotLights = 4;

  glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels
  glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
  glm::vec3 ambientColor{0.35f, 0.37f, 0.42f};
  std::vector<SpotLight> spotLights;
  bool fog = false;
  glm::vec3 fogColor{0.5f, 0.55f, 0.6f};
  float fogStart = 20.0f;  // world distance from the camera
  float fogEnd = 60.0f;
  // Tone mapping: colours are scaled by the exposure, kept as they are up to
  // the shoulder and eased from there into white at 2 - shoulder, so a
  // brightly lit surface rolls off instead of clipping. A shoulder of 1 is a
  // plain clamp.
  float exposure = 1.0f;
  float toneShoulder = 1.0f;

  static RenderSettings& Active();
};

}  // namespace eng
