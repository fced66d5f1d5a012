#pragma once

#include <glm/glm.hpp>

namespace game {

// The colours and build of one fighter's figure.
struct FighterLook {
  glm::vec4 skin{0.86f, 0.62f, 0.47f, 1.0f};
  glm::vec4 primary{0.8f, 0.1f, 0.1f, 1.0f};    // trunks, mask, boots
  glm::vec4 secondary{1.0f, 0.8f, 0.1f, 1.0f};  // kneepads, gloves, trim
  float height = 1.8f;
  float bulk = 1.0f;  // shoulders and chest
};

}  // namespace game
