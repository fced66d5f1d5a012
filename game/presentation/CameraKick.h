#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Sits between the camera rig and the main camera and jolts the view when a
// blow lands: a push toward the fight that eases back, and a vertical
// shudder when a fighter hits the mat. It runs on real time, so it plays
// through a hit-stop, and leaves the shake below it alone.
class CameraKick : public eng::Component {
 public:
  glm::vec3 kickDirection{0.0f, -0.3f, -1.0f};  // world: into the ring, a little down
  float kickTime = 0.18f;                       // real seconds of a kick
  float shudderFrequency = 14.0f;               // swings per second

  CameraKick();

  // Peak push in metres; a stronger kick takes over a weaker one still going.
  void Kick(float strength);
  void Shudder(float amplitude, float seconds);
  void LateUpdate() override;

  // The push at `u` (0...1) of a kick: out fast, back slowly.
  static float KickEnvelope(float u);

 private:
  float kick_ = 0.0f;
  float kickAge_ = 0.0f;
  float shudder_ = 0.0f;
  float shudderTime_ = 0.0f;
  float shudderAge_ = 0.0f;
};

}  // namespace game
