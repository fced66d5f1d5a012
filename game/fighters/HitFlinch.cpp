/*
 * Lays a short, fading bend over a figure's joints after a blow. React sorts the blow by height
 * and side and resets age_, which starts at kLength so that a new figure is idle. LateUpdate
 * advances the age, scales fixed angles by Weight and applies them through Bend, which records
 * each joint in bent_. The next Update takes those records back.
 */
#include "game/fighters/HitFlinch.h"

#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"

namespace game {

namespace {

using eng::Skeleton;

constexpr float kRise = 0.05f;       // the blow's snap, then the ease back
constexpr float kHeadShare = 0.72f;  // of the figure's height: above it the head
constexpr float kBodyShare = 0.42f;  // above it the trunk, below it the legs
constexpr float kSquare = 0.05f;     // metres off the middle that still count as square on

}  // namespace

void HitFlinch::React(const eng::SceneObject* attacker) {
  const auto* mine = GetComponent<Skeleton>();
  const auto* theirs = attacker ? attacker->GetComponentInChildren<Skeleton>() : nullptr;
  if (!mine || !theirs || !mine->joint(Skeleton::kChest)) return React(Height::Body, 0.0f);
  const glm::vec3 chest = mine->joint(Skeleton::kChest)->position();
  glm::vec3 contact = chest;
  // If the attacker has none of these four joints, contact stays at the chest, which reads as
  // square on.
  float nearest = 1e9f;
  for (std::string_view end :
       {Skeleton::kHandL, Skeleton::kHandR, Skeleton::kFootL, Skeleton::kFootR}) {
    if (const eng::Transform* t = theirs->joint(end)) {
      const float d = glm::distance(t->position(), chest);
      if (d < nearest) nearest = d, contact = t->position();
    }
  }
  // A share of this figure's own height, so tall and short figures sort alike: on a height of 1.8,
  // a contact 1.4 up gives 0.78 and counts as Head, 1.0 gives 0.56, Body, and 0.5 gives 0.28,
  // Legs.
  const float up = (contact.y - transform().position().y) / mine->height;
  const Height h = up > kHeadShare ? Height::Head : up > kBodyShare ? Height::Body : Height::Legs;
  const glm::vec3 right = transform().rotation() * glm::vec3(1, 0, 0);
  const float across = glm::dot(contact - chest, right);
  React(h, across > kSquare ? 1.0f : across < -kSquare ? -1.0f : 0.0f);
}

void HitFlinch::React(Height height, float side) {
  height_ = height;
  side_ = side;
  age_ = 0.0f;
}

float HitFlinch::Weight() const {
  if (age_ < kRise) return age_ / kRise;
  // Falls from 1 at kRise to 0 at kLength, squared so that it drops fast and settles gently: at
  // age 0.2, back is 0.5 and the weight 0.25.
  const float back = 1.0f - (age_ - kRise) / (kLength - kRise);
  return back * back;
}

void HitFlinch::Bend(std::string_view joint, glm::vec3 degrees) {
  const auto* s = GetComponent<Skeleton>();
  eng::Transform* t = s ? s->joint(joint) : nullptr;
  if (!t) return;
  const glm::quat before = t->localRotation();
  // Multiplied on the right, the turn happens in the joint's own frame, on top of the pose the
  // clip gave it.
  t->SetLocalRotation(before * eng::Rotation::Euler(degrees.x, degrees.y, degrees.z));
  bent_.push_back({joint, before, t->localRotation()});
}

void HitFlinch::Update() {
  const auto* s = GetComponent<Skeleton>();
  for (auto it = bent_.rbegin(); s && it != bent_.rend(); ++it) {
    eng::Transform* t = s->joint(it->joint);
    // Restored only if the rotation is still exactly what Bend left; anything written since then
    // is kept.
    if (t && t->localRotation() == it->after) t->SetLocalRotation(it->before);
  }
  bent_.clear();
}

void HitFlinch::LateUpdate() {
  if (!active()) return;
  age_ += static_cast<float>(eng::Time::deltaTime);
  // Tested again because this frame's time may have ended the flinch, and past kLength the squared
  // weight would grow again.
  if (!active()) return;
  const float w = Weight();
  const float away = -side_;  // turning away from the side struck
  switch (height_) {
    case Height::Head:
      Bend(Skeleton::kHead, w * glm::vec3(-28, 35 * away, -12 * away));
      Bend(Skeleton::kChest, w * glm::vec3(-10, 10 * away, -5 * away));
      break;
    case Height::Body:
      Bend(Skeleton::kSpine, w * glm::vec3(16, 0, 0));
      Bend(Skeleton::kChest, w * glm::vec3(14, 18 * away, 6 * away));
      Bend(Skeleton::kHead, w * glm::vec3(12, 0, 0));
      break;
    case Height::Legs: {
      // A blow square on, with side 0, buckles the right leg.
      const bool left = side_ < 0.0f;
      Bend(left ? Skeleton::kThighL : Skeleton::kThighR, w * glm::vec3(-14, 0, 0));
      Bend(left ? Skeleton::kShinL : Skeleton::kShinR, w * glm::vec3(32, 0, 0));
      Bend(Skeleton::kPelvis, w * glm::vec3(0, 0, 7 * away));
      Bend(Skeleton::kChest, w * glm::vec3(12, 0, -6 * away));
      break;
    }
  }
}

}  // namespace game
