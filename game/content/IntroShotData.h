#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// The one-versus-one intro's camera, as a director sets it in
// data/intro-shots.json: for the opponent's turn on the stage and for the
// fighter's, a list of shots in seconds from the moment the figure is shown
// (the intro routine's own moments: it stands for 5 s, makes its move for 3 s
// and stands on for 7 s or 3 s), the moments the crowd gets up, and the pool
// of light the figure stands in. Positions are metres from the figure's
// feet, in the hall's axes. A shot's "kind" says how the camera travels from
// its "from" to its "to": "static", "dolly", "crane" and "closeup" glide in a
// straight line, "orbit" swings round the point looked at.
class IntroShotData {
 public:
  static constexpr const char* kFileName = "intro-shots.json";

  enum class Kind { Static, Dolly, Crane, Closeup, Orbit };
  struct Frame {
    glm::vec3 eye{0.0f, 1.5f, 4.0f};
    glm::vec3 look{0.0f, 1.2f, 0.0f};
    float fov = 40.0f;  // vertical, degrees
  };
  struct Shot {
    Kind kind = Kind::Static;
    float at = 0.0f, until = 1.0f;
    Frame from, to;
  };
  struct Cheer {
    float at = 0.0f, seconds = 2.0f;
  };
  struct Turn {
    std::vector<Shot> shots;
    std::vector<Cheer> cheers;
    // The frame at `t` seconds into the turn: the last shot holds its end.
    Frame At(float t) const;
  };
  Turn opponent, fighter;
  glm::vec3 spotColour{1.0f, 0.82f, 0.5f};
  float spotRadius = 0.9f;

  static Frame Between(const Shot& shot, float t);

  static IntroShotData Load();
  static IntroShotData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, IntroShotData& out);
};

}  // namespace game
