/*
 * Walks a figure point by point along `path`, then keeps it on the spot at the ropes that its
 * entrance picks for the player's position. Walk puts it on the first point and activates its
 * object; Update then moves next_ forward, and next_ past the last point means it is at the ropes.
 * Ropes asks the walkers in `before` for their spots first, so that list must not lead back to
 * this walker.
 */
#include "game/presentation/EntranceWalk.h"

#include <algorithm>

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {

constexpr float kArrived = 0.02f;  // metres
constexpr float kWalking = 1.0f;   // what the walk's animator reads as walking

}  // namespace

float EntranceWalk::Length(const std::vector<glm::vec3>& path) {
  float length = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

void EntranceWalk::Walk(float metresPerSecond) {
  speed_ = metresPerSecond;
  next_ = path.empty() ? 0 : 1;
  if (!path.empty()) transform().SetPosition(path.front());
  gameObject()->SetActive(true);
}

glm::vec3 EntranceWalk::Ropes(glm::vec3 player) const {
  if (!entrance) return path.empty() ? transform().position() : path.back();
  std::vector<glm::vec3> taken;
  for (const auto& other : before) {
    if (other && other->entrance) {
      const glm::vec3 ropes = other->Ropes(player);
      taken.emplace_back(other->entrance->inside.x, other->entrance->inside.y, ropes.z);
    }
  }
  return {entrance->outside.x, entrance->outside.y, entrance->SpotAmong(player, taken).z};
}

void EntranceWalk::Face(glm::vec3 direction) {
  direction.y = 0.0f;
  if (glm::length(direction) > 1e-4f) {
    transform().SetRotation(eng::Rotation::LookRotation(glm::normalize(direction)));
  }
}

void EntranceWalk::Update() {
  if (path.empty()) return;
  const bool last = next_ + 1 >= path.size();
  glm::vec3 player = entrance ? entrance->outside : glm::vec3(0.0f);
  if (eng::SceneObject* p = eng::SceneObject::FindWithTag("Player")) {
    player = p->transform().position();
  }
  // The last leg already heads for the live spot instead of the stored last point.
  const glm::vec3 goal = last ? Ropes(player) : path[next_];
  const glm::vec3 at = transform().position();
  const glm::vec3 way = goal - at;
  const float left = glm::length(way);
  // At the ropes it keeps pace with its spot, and stands there facing the ring.
  const float speed = atTheRopes() ? pace : speed_;
  const float step = speed * eng::Time::deltaTime;
  bool moving = left > kArrived;
  if (moving) {
    // The share is capped at 1, so a long step ends on the goal: a step of 0.05 m with 0.03 m left
    // moves 0.03.
    transform().SetPosition(at + way * std::min(1.0f, step / left));
    Face(way);
  } else if (!atTheRopes()) {
    next_ += 1;
    // Still counts as walking, so the animator does not drop to idle for the one frame spent on
    // switching points.
    moving = true;
  }
  if (atTheRopes() && !moving && entrance) Face(entrance->inside - entrance->outside);
  if (animator) animator->SetFloat("MovementSpeed", moving ? kWalking : 0.0f);
}

}  // namespace game
