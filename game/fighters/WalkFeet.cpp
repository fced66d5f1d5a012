#include "game/fighters/WalkFeet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"

namespace game {

namespace {

using eng::Skeleton;

constexpr std::string_view kLegs[2][3] = {{Skeleton::kThighL, Skeleton::kShinL, Skeleton::kFootL},
                                          {Skeleton::kThighR, Skeleton::kShinR, Skeleton::kFootR}};

// The turn that takes direction `from` onto direction `to`.
glm::quat Between(glm::vec3 from, glm::vec3 to) {
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float d = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
  if (d > 0.99999f) return glm::quat(1, 0, 0, 0);
  glm::vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) axis = glm::vec3(1, 0, 0);
  return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

}  // namespace

bool WalkFeet::Walking() {
  auto* animator = GetComponent<eng::Animator>();
  if (!animator) return false;
  const eng::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo();
  return now.IsName("Walk") || now.IsName("WalkBack");
}

void WalkFeet::Update() {
  // Give the animators the clip's legs back, unless something else wrote them.
  const auto* s = GetComponent<Skeleton>();
  if (!s || !placedThisFrame_) return;
  placedThisFrame_ = false;
  for (std::size_t k = 0; k < 6; ++k) {
    eng::Transform* t = s->joint(kLegs[k / 3][k % 3]);
    if (t && t->localRotation() == placed_[k]) t->SetLocalRotation(clipPose_[k]);
  }
}

void WalkFeet::LateUpdate() {
  const auto* s = GetComponent<Skeleton>();
  if (!s || !s->joint(Skeleton::kFootR)) return;
  const glm::vec3 here = transform().position();
  glm::vec3 moved = here - last_;
  moved.y = 0.0f;
  last_ = here;
  const float dt = static_cast<float>(eng::Time::deltaTime);
  const bool walking = Walking() && started_;
  started_ = true;
  weight_ = std::clamp(weight_ + (walking ? dt : -dt) / kBlendTime, 0.0f, 1.0f);
  if (weight_ <= 0.0f) {
    feet_[0].known = feet_[1].known = false;
    return;
  }
  const float scale = s->height / 1.8f * s->limbs;
  // The hips where the figure's legs have them (the skeleton fits the pelvis
  // once a frame; it may not have yet).
  GetComponent<Skeleton>()->LateUpdate();
  const float step = kStep * scale;
  const float distance = glm::length(moved);
  covered_ += distance;
  // Ahead: the way the figure moves, or its facing while it stands.
  const glm::vec3 ahead =
      distance > 1e-5f ? moved / distance : transform().rotation() * glm::vec3(0, 0, 1);
  for (std::size_t k = 0; k < 6; ++k) {
    clipPose_[k] = s->joint(kLegs[k / 3][k % 3])->localRotation();
  }
  const float stride = 2.0f * step;
  for (int i = 0; i < 2; ++i) {
    const float phase = std::fmod(covered_ / stride + 0.5f * static_cast<float>(i), 1.0f);
    Place(i, phase, ahead, scale);
  }
  for (std::size_t k = 0; k < 6; ++k) {
    placed_[k] = s->joint(kLegs[k / 3][k % 3])->localRotation();
  }
  placedThisFrame_ = true;
}

// Stance for the first kStance of the foot's phase, swing for the rest.
void WalkFeet::Place(int i, float phase, glm::vec3 ahead, float scale) {
  const auto* s = GetComponent<Skeleton>();
  Foot& f = feet_[static_cast<std::size_t>(i)];
  eng::Transform* hip = s->joint(kLegs[i][0]);
  // The ankle above the sole, as the figure stands at rest.
  glm::vec3 under = hip->position();
  under.y = transform().position().y + 0.05f * s->height / 1.8f;
  const float stride = 2.0f * kStep * scale;
  const float stanceLength = kStance * stride;
  const bool stance = phase < kStance;
  if (!f.known) {
    // Coming into the gait: start from where the clip has the foot.
    f.plant = f.lifted = s->joint(kLegs[i][2])->position();
    f.plant.y = f.lifted.y = under.y;
    f.planted = stance;
    f.known = true;
  }
  if (stance && !f.planted) f.plant = under + ahead * (stanceLength / 2 - phase * stride);
  if (!stance && f.planted) f.lifted = f.plant;
  f.planted = stance;
  glm::vec3 ankle = f.plant;
  if (!stance) {
    const float t = (phase - kStance) / (1.0f - kStance);
    // Lands half a stance ahead of where the hip will be by then.
    const glm::vec3 landing = under + ahead * (stanceLength / 2 + (1.0f - t) * (1.0f - kStance) * stride);
    ankle = glm::mix(f.lifted, landing, t * t * (3.0f - 2.0f * t));
    ankle.y = under.y + kLift * scale * std::sin(3.14159265f * t);
  }
  Reach(i, ankle, weight_);
}

void WalkFeet::Reach(int i, glm::vec3 ankle, float weight) {
  const auto* s = GetComponent<Skeleton>();
  eng::Transform* thigh = s->joint(kLegs[i][0]);
  eng::Transform* shin = s->joint(kLegs[i][1]);
  eng::Transform* foot = s->joint(kLegs[i][2]);
  const glm::quat footTurn = foot->rotation();
  const glm::vec3 hip = thigh->position();
  const glm::vec3 knee = shin->position();
  const float a = glm::distance(hip, knee);
  const float b = glm::distance(knee, foot->position());
  glm::vec3 target = glm::mix(foot->position(), ankle, weight);
  glm::vec3 toTarget = target - hip;
  const float d = glm::clamp(glm::length(toTarget), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
  const glm::vec3 u = glm::normalize(toTarget);
  // The knee bends the way the clip bends it (forward).
  glm::vec3 bend = knee - hip - u * glm::dot(knee - hip, u);
  if (glm::length(bend) < 1e-4f) bend = transform().rotation() * glm::vec3(0, 0, 1);
  bend = glm::normalize(bend - u * glm::dot(bend, u));
  const float cosA = glm::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
  const glm::vec3 newKnee = hip + a * (cosA * u + std::sqrt(1 - cosA * cosA) * bend);
  thigh->SetRotation(Between(knee - hip, newKnee - hip) * thigh->rotation());
  const glm::vec3 newAnkle = hip + u * d;
  shin->SetRotation(Between(foot->position() - shin->position(), newAnkle - shin->position()) *
                    shin->rotation());
  foot->SetRotation(footTurn);
}

}  // namespace game
