#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// Where the one-versus-one and practice pieces stand and how the ring's
// fighters are tuned, as the designers set them in data/versus.json: the
// ring opponent and the partners, the intro's stage, camera and move
// lengths, and the practice bag.
class VersusData {
 public:
  static constexpr const char* kFileName = "versus.json";

  struct Ring {
    glm::vec3 opponentAt{-2.4f, 0.02f, 0.0f};
    int opponentMaxHp = 100;  // the partners' thresholds are in points of 100
    float opponentAttackInterval = 1.5f;
    float opponentDefendChance = 15.0f;
    int partnerMaxHp = 100;
    // Waiting places inside the ropes: a partner walks back there and leaves.
    glm::vec3 playerPartnerHome{3.4f, 0.02f, -1.0f};  // clear of the crate
    glm::vec3 opponentPartnerHome{-3.5f, 0.02f, -2.0f};
  };
  struct Intro {
    glm::vec3 figureAt{-9.0f, -0.4f, -5.75f};  // on the stage, before the big screen
    glm::vec3 cameraAt{-9.0f, 0.9f, 0.0f};     // what the figures face; the shots move round them
    glm::vec3 cameraLookAt{-9.0f, 0.6f, -5.75f};  // read for older files; the shots aim now
    std::map<std::string, float> moveSeconds;  // one loop of each move, by its bool
  };
  struct Practice {
    glm::vec3 bagAt{-1.6f, 1.25f, 0.0f};  // the bag's middle
  };

  Ring ring;
  Intro intro;
  Practice practice;

  // The shipped file in the data directory.
  static VersusData Load();
  // A missing or bad file logs one line and gives the defaults above.
  static VersusData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, VersusData& out);
  // The loop length of a move; a second when the file names none.
  float MoveSeconds(const std::string& move) const;
};

}  // namespace game
