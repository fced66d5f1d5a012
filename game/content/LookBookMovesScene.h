#pragma once

#include <string_view>

namespace game {

// The look book's pages of moves, each a still of the fighters' own clips in
// the ring: "LookBookBlows" (a jab, a cross and a front kick at the frame
// their hit check runs, each against an opponent at the attack range),
// "LookBookKnockDown" (a knock-down as six frames, left to right, at the
// heights its throw carries the body), "LookBookWeapons" (a bat held in the
// guard, the bat swung at contact, a block against a jab).
class LookBookMovesScene {
 public:
  static constexpr std::string_view kBlows = "LookBookBlows";
  static constexpr std::string_view kKnockDown = "LookBookKnockDown";
  static constexpr std::string_view kWeapons = "LookBookWeapons";
  // Where the pages stand the figures: along world X (screen right is -X),
  // faced side-on, before a camera at this distance and height.
  static constexpr float kCameraDistance = 6.4f;
  static constexpr float kKnockDownCameraDistance = 8.0f;  // the lying frames take room
  static constexpr float kCameraHeight = 1.05f;
  static constexpr float kFieldOfView = 36.0f;
  static constexpr float kPairSpacing = 2.6f;  // between the pairs' middles
  static constexpr float kReach = 0.95f;       // attacker to target, root to root
  // The knock-down's six frames: where each stands along X and how high the
  // throw has carried it.
  static constexpr float kFrameX[6] = {4.0f, 2.8f, 1.4f, -0.2f, -1.8f, -3.55f};
  static constexpr float kFrameLift[6] = {0.0f, 0.9f, 0.8f, 0.0f, 0.0f, 0.0f};
  static void Register();
};

}  // namespace game
