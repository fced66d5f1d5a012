#pragma once

namespace game {

// The scene "Training": the lit ring with its colliders, the camera rig, the
// UI with its screens and the player's health bar, the player fighter and a
// sparring dummy to try every move on, away from any wave.
class TrainingArenaScene {
 public:
  static constexpr const char* kName = "Training";
  static constexpr float kPlayerStartX = 1.2f;
  static constexpr float kDummyStartX = -1.2f;

  static void Register();
};

}  // namespace game
