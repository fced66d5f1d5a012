#pragma once

#include <string>

#include <glm/glm.hpp>

namespace game {

// The colours, build and costume of one fighter's figure. Everything past the
// first five has a default, so older looks still read.
struct FighterLook {
  glm::vec4 skin{0.86f, 0.62f, 0.47f, 1.0f};
  glm::vec4 primary{0.8f, 0.1f, 0.1f, 1.0f};    // attire, boots
  glm::vec4 secondary{1.0f, 0.8f, 0.1f, 1.0f};  // knee pads, pattern, trim
  float height = 1.8f;
  float bulk = 1.0f;  // shoulders and chest

  float belly = 0.0f;   // 0 flat .. 1 a big round belly
  float muscle = 1.0f;  // thickness of arms and legs
  float limbs = 1.0f;   // length of arms and legs, 1 for the standard figure
  std::string attire = "trunks";  // "trunks", "singlet" or "tights"
  std::string pattern = "plain";  // "plain", "stripe" (down the sides) or "bands"
  std::string hair = "short";     // "short", "long", "mohawk" or "bald"
  std::string beard = "none";     // "none", "full" or "goatee"
  glm::vec4 hairColour{0.12f, 0.08f, 0.05f, 1.0f};
  glm::vec4 tape{0.95f, 0.95f, 0.92f, 1.0f};  // wrist tape
  bool mask = false;       // a hood in the primary colour with the eyes showing
  bool facePaint = false;  // a band of the secondary colour across the eyes
  bool kneePads = true;
  bool elbowPads = false;
  bool wristTape = true;
};

}  // namespace game
