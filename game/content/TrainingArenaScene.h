#pragma once

namespace game {

// The scene "Game" as it stands today: the lit ring with its colliders, the
// camera rig, the UI with its screens and the player's health bar, the player
// fighter and a sparring dummy to try every move on.
class TrainingArenaScene {
 public:
  static constexpr const char* kName = "Game";
  static constexpr float kPlayerStartX = 1.2f;
  static constexpr float kDummyStartX = -1.2f;

  static void Register();
};

}  // namespace game
