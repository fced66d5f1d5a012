#pragma once

namespace game {

// "LookBook": the player's four fighters side by side in the ring in their
// guard, close up, under the arena's lights: what each body and costume
// looks like, for the artists and the screenshot tests.
class LookBookScene {
 public:
  static constexpr const char* kName = "LookBook";
  static void Register();
};

}  // namespace game
