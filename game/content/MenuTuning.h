#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The front end's timings as the designers set them in data/menus.json: how
// the won reward counts up on the result screen, and how fast the shop's
// turntable turns. A fault is one log line and the built-in values stay.
class MenuTuning {
 public:
  static constexpr const char* kFileName = "menus.json";

  float rewardDelaySeconds = 0.35f;
  float rewardCountSeconds = 1.2f;
  float turntableDegreesPerSecond = 24.0f;

  // Read once, then kept.
  static const MenuTuning& Shipped();
  static MenuTuning Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, MenuTuning& out);
};

}  // namespace game
