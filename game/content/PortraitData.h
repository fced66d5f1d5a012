#pragma once

#include <filesystem>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// How a fighter's portrait is framed and lit, as the artists set it in
// data/portraits.json: the picture's size, the lens and how far it stands
// from the head, how far the figure turns from it, and the studio light. A
// fault is one log line and these defaults stay.
class PortraitData {
 public:
  static constexpr const char* kFileName = "portraits.json";

  int size = 128;         // pixels, square
  int supersample = 2;    // drawn this much larger each way, then averaged down
  float fieldOfView = 24;  // vertical, degrees
  float distance = 1.5f;   // metres from the head
  float turnDegrees = 18;  // the figure turns this far from the lens
  float aimBelowHead = -0.05f;  // the lens looks at this far below the head joint
  float cameraRise = 0.06f;   // and stands this far above it
  glm::vec3 lightDirection{0.45f, -0.55f, -0.7f};  // the way the light travels
  glm::vec3 lightColour{1.0f, 0.95f, 0.88f};
  glm::vec3 ambient{0.42f, 0.44f, 0.52f};

  // Read once, then kept.
  static const PortraitData& Shipped();
  static PortraitData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, PortraitData& out);
};

}  // namespace game
