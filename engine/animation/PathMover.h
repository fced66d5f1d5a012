#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

// Walks this object along world waypoints at a steady speed, optionally
// turning to face the way it goes. Stop holds it where it is; Resume carries
// on from there towards the same waypoint.
class PathMover : public Component {
 public:
  enum class Mode { Once, Loop, PingPong };

  std::vector<glm::vec3> waypoints;
  float speed = 2.0f;  // units per second
  Mode mode = Mode::Loop;
  bool faceDirection = true;  // turns about Y only
  float turnSpeed = 0.0f;     // degrees per second; 0 faces the new way at once
  bool playOnStart = true;
  // Sent to this object with the waypoint's index whenever one is reached ("" sends none).
  std::string waypointMessage;
  std::function<void(int)> onWaypointReached;
  std::function<void()> onPathComplete;  // Once mode, at the last waypoint

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Heads for the first waypoint from wherever the object is.
  void Play();
  void Stop() { moving_ = false; }
  void Resume();
  bool isMoving() const { return moving_; }
  int targetIndex() const { return target_; }

  void Advance(float dt);

 private:
  void Arrive(const glm::vec3& position);
  void Face(const glm::vec3& direction, float dt);

  int target_ = 0;
  int step_ = 1;  // +1 or -1 along the list (ping-pong)
  bool moving_ = false;
  bool finished_ = false;
  bool reportedNoSystem_ = false;
};

}  // namespace eng
