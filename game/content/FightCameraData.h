#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/presentation/CameraFollow.h"

namespace game {

// How the fight's camera frames the ring, tuned in data/fight-camera.json:
// the rig's follow (depth, height, tilt, limits, the range within which an
// opponent counts as engaged and is kept in the picture) and the lens.
struct FightCameraData {
  static constexpr const char* kFileName = "fight-camera.json";

  float distanceToTarget = 4.6f;
  float heightOffset = -2.1f;
  float viewAngle = -24.0f;  // about 15 degrees down
  bool FollowZAxis = true;
  float MinLeft = 2.5f;
  float MaxRight = -2.5f;
  float engageRange = 3.0f;
  float fieldOfView = 42.0f;

  static const FightCameraData& Shipped();
  // A missing or bad file logs one line and gives the defaults above.
  static FightCameraData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, FightCameraData& out);

  void Apply(CameraFollow& follow) const;
};

}  // namespace game
