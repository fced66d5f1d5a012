#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/presentation/CameraFollow.h"
#include "game/presentation/FightFraming.h"
#include "game/presentation/PlayView.h"

namespace game {

// How the fight's camera frames the ring, tuned in data/fight-camera.json.
// Two parts: the picture's framing (depth, height, tilt, X limits, the range
// within which an opponent counts as engaged and is kept in the picture, and
// the lens), and under "playView" the rig and lens the rules read for where
// the player may walk, which stay as the fight was tuned with whatever the
// picture does.
struct FightCameraData {
  static constexpr const char* kFileName = "fight-camera.json";

  struct View {
    float distanceToTarget = 8.5f;
    float heightOffset = -3.2f;
    float viewAngle = -30.0f;  // about 19 degrees down
    bool FollowZAxis = false;
    float MinLeft = 2.5f;  // a fighter thrown against the ropes stays in view
    float MaxRight = -2.5f;
    float fieldOfView = 42.0f;
    float aspect = 16.0f / 9.0f;
  };

  float distanceToTarget = 6.4f;
  float heightOffset = -2.6f;
  float viewAngle = -24.0f;  // about 15 degrees down
  bool FollowZAxis = true;
  float MinLeft = 2.5f;
  float MaxRight = -2.5f;
  float engageRange = 3.5f;
  float engagedPull = 0.5f;
  float fieldOfView = 31.0f;
  FightFraming::Entrance entrance;  // under "entrance"
  View playView;

  static const FightCameraData& Shipped();
  // A missing or bad file logs one line and gives the defaults above.
  static FightCameraData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, FightCameraData& out);

  void Apply(FightFraming& framing) const;
  void Apply(CameraFollow& rig, PlayView& view) const;
};

}  // namespace game
