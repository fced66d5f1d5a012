/*
 * Moves an object along a list of points by spending a distance budget on each advance. Enabling
 * registers it with the AnimationSystem, and Advance moves it while it is playing. One call may
 * pass several waypoints; for each, Arrive picks the next target and then tells the listeners,
 * which may stop, restart or relocate the object.
 */
#include "engine/animation/PathMover.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng {

void PathMover::Start() {
  if (playOnStart) Play();
}

void PathMover::OnEnable() {
  if (AnimationSystem* system = AnimationSystem::Require(*this, "PathMover", reportedNoSystem_)) {
    system->Add(this);
  }
}

void PathMover::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

void PathMover::Play() {
  target_ = 0;
  step_ = 1;
  finished_ = false;
  moving_ = !waypoints.empty();
}

void PathMover::Resume() {
  // A finished Once path stays finished here; Play is what starts it over.
  if (!finished_ && !waypoints.empty()) moving_ = true;
}

void PathMover::Advance(float dt) {
  if (!moving_ || waypoints.empty()) return;
  if (target_ >= static_cast<int>(waypoints.size())) target_ = 0;
  glm::vec3 position = transform().position();
  glm::vec3 heading(0.0f);
  float budget = std::max(0.0f, speed * dt);
  // Waypoints on top of each other would otherwise be passed forever in one frame.
  int emptyLegs = 0;
  while (moving_ && budget > 0.0f && emptyLegs <= static_cast<int>(waypoints.size())) {
    glm::vec3 leg = waypoints[static_cast<std::size_t>(target_)] - position;
    float length = glm::length(leg);
    if (length > budget) {
      heading = leg / length;
      position += heading * budget;
      break;
    }
    if (length > 1e-6f) {
      heading = leg / length;
      emptyLegs = 0;
    } else {
      ++emptyLegs;
    }
    // What is left carries over to the next leg, so passing a waypoint costs no distance: a budget
    // of 5 and a leg of 2 leave 3.
    budget -= length;
    Arrive(waypoints[static_cast<std::size_t>(target_)]);
    position = transform().position();  // an arrival handler may have placed it elsewhere
  }
  transform().SetPosition(position);
  if (faceDirection) Face(heading, dt);
}

void PathMover::Arrive(const glm::vec3& position) {
  transform().SetPosition(position);
  const int reached = target_;
  const int last = static_cast<int>(waypoints.size()) - 1;
  if (mode == Mode::Once && reached == last) {
    moving_ = false;
    finished_ = true;
  } else if (mode == Mode::Loop) {
    target_ = reached == last ? 0 : reached + 1;
  } else if (mode == Mode::PingPong && last > 0) {
    // Turns round at either end: three waypoints are visited as 0, 1, 2, 1, 0.
    if (reached + step_ > last || reached + step_ < 0) step_ = -step_;
    target_ = reached + step_;
  } else if (mode == Mode::Once) {
    target_ = reached + 1;
  }
  // Listeners are told last, with the next target already set, so that a Stop or Play from a
  // handler is not overwritten.
  if (!waypointMessage.empty()) gameObject()->SendMessage(waypointMessage, reached);
  if (onWaypointReached) onWaypointReached(reached);
  if (finished_ && onPathComplete) onPathComplete();
}

void PathMover::Face(const glm::vec3& direction, float dt) {
  glm::vec3 flat(direction.x, 0.0f, direction.z);
  // A zero or purely vertical heading gives no direction to face, so the rotation stays as it is.
  if (glm::length(flat) < 1e-4f) return;
  glm::quat wanted = Rotation::LookRotation(flat);
  Transform& t = transform();
  t.SetRotation(turnSpeed > 0.0f ? Rotation::RotateTowards(t.rotation(), wanted, turnSpeed * dt)
                                 : wanted);
}

}  // namespace eng
