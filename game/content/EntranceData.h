#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// How a career opponent walks to the ring before it is called in, as the
// designers set it in data/entrances.json: the way down from the stage and
// the ramp to the gap in the barricade, on from there behind the ring (where
// the fight's camera sees it over the back ropes) to the ramp's side or the
// far side, the pace, and how long before its call it stands at the ropes.
// Feet positions in metres; every field is optional.
class EntranceData {
 public:
  static constexpr const char* kFileName = "entrances.json";

  float pace = 1.5f;         // metres a second, a strut
  float rushPace = 4.0f;     // the most it hurries when its call comes sooner
  float lead = 1.0f;         // seconds at the ropes before the call
  float singleFile = 1.4f;   // seconds between the walkers of one wave
  float cheerSeconds = 2.0f; // the crowd up as a walker steps out
  std::vector<glm::vec3> ramp{{-9.0f, -0.4f, -5.7f}, {-9.0f, -0.6f, -0.3f},
                              {-6.05f, -0.9f, -0.6f}};
  std::vector<glm::vec3> nearSide{{-5.45f, -0.9f, -3.65f}, {-5.45f, -0.9f, -1.2f}};
  std::vector<glm::vec3> farSide{{-5.45f, -0.9f, -3.65f}, {5.45f, -0.9f, -3.65f}};

  // The way to the ropes on the side of `x`, ending where the walker waits.
  std::vector<glm::vec3> PathTo(glm::vec3 ringside) const;

  static const EntranceData& Shipped();
  static EntranceData Load();
  static EntranceData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, EntranceData& out);
};

}  // namespace game
