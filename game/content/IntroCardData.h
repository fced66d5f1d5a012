#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// What the one-versus-one intro's name cards say beyond the roster's names,
// as the designers set it in data/intro-cards.json: each fighter's and each
// opponent's nickname, and the opponents' stats (the fighters' come from
// their own specification in the roster).
class IntroCardData {
 public:
  static constexpr const char* kFileName = "intro-cards.json";

  using Stat = std::pair<std::string, std::string>;  // label, value
  struct Card {
    std::string nickname;
    std::vector<Stat> stats;
  };
  std::vector<Card> fighters;   // from fighter 1
  std::vector<Card> opponents;  // from opponent 1

  static IntroCardData Load();
  static IntroCardData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, IntroCardData& out);
};

}  // namespace game
