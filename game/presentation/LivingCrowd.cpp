/*
 * Gathers roars, the level's win and Cheer calls into one deadline, cheerUntil_, and eases
 * excitement_ towards 1 before it and 0 after it. Pose shapes each fan from that value and the
 * clock, while Flash runs the pool of camera flashes. flashes and flashLeft_ are paired by index
 * and sized together in Start, so the pool must be filled before Start and keep its size
 * afterwards.
 */
#include "game/presentation/LivingCrowd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "game/presentation/CrowdReaction.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

constexpr float kCrowdTwoPi = 6.2831853f;
constexpr float kRisePerSecond = 5.0f;    // up on its feet in a fifth of a second
constexpr float kSettlePerSecond = 0.8f;  // and back down over more than a second
constexpr float kArmsUpDegrees = 165.0f;

}  // namespace

void LivingCrowd::Start() {
  if (!reaction) reaction = eng::FindObjectOfType<CrowdReaction>();
  flashLeft_.assign(flashes.size(), 0.0f);
  // The level just loaded: a win left over from the last one is no news.
  finishSeen_ = GameConstants::levelComplete;
}

bool LivingCrowd::cheering() const {
  return eng::Time::time < cheerUntil_;
}

int LivingCrowd::flashesLit() const {
  return static_cast<int>(
      std::count_if(flashLeft_.begin(), flashLeft_.end(), [](float left) { return left > 0.0f; }));
}

void LivingCrowd::Cheer(float seconds) {
  // The later deadline wins, so a short cheer can't cut a longer one: with 8 s left, Cheer(3)
  // changes nothing.
  cheerUntil_ = std::max(cheerUntil_, eng::Time::time + seconds);
}

void LivingCrowd::Update() {
  const double now = eng::Time::time;
  // Compares running counts, so several roars since the last frame make one cheer.
  if (reaction && reaction->roars() > roarsSeen_) {
    roarsSeen_ = reaction->roars();
    cheerUntil_ = std::max(cheerUntil_, now + motion.cheerSeconds);
  }
  // finishSeen_ latches, since levelComplete can stay true for many frames and would otherwise
  // push the deadline on in each of them.
  if (GameConstants::levelComplete && !finishSeen_) {
    finishSeen_ = true;
    cheerUntil_ = std::max(cheerUntil_, now + motion.finishSeconds);
  }
  const float dt = eng::Time::deltaTime;
  const float target = cheering() ? 1.0f : 0.0f;
  // min and max stop the step at the target, so a long frame can't carry excitement_ outside 0 to
  // 1.
  excitement_ = target > excitement_ ? std::min(target, excitement_ + kRisePerSecond * dt)
                                     : std::max(target, excitement_ - kSettlePerSecond * dt);
  const float t = static_cast<float>(now);
  // Posing 230 fans was most of a headless frame's own work, for no one to see.
  if (eng::Screen::seen()) {
    for (const Fan& s : fans) Pose(s, t, excitement_);
  }
  // Comes after posing because a new flash is placed from the fan's current body position.
  Flash(dt);
}

// The eager ones are up first and sit down last.
void LivingCrowd::Pose(const Fan& s, float t, float up) const {
  // At up = 0.7 a fan of eagerness 1 is at (0.7 - 0.4) / 0.6 = 0.5, while one of eagerness 0 is
  // clamped to 1. Both reach 1 when up does.
  const float own = std::clamp((up - 0.4f * s.eagerness) / 0.6f, 0.0f, 1.0f);
  const float wave = std::sin(kCrowdTwoPi * motion.swayHz * t + s.phase);
  const float sway = motion.swayDegrees * wave * (1.0f + own);
  // The absolute value keeps the bounce upwards, and own scales it to nothing in a seated fan.
  const float bounce = own * 0.08f * std::abs(std::sin(5.0f * t + s.phase));
  s.body->SetLocalPosition(s.seat + glm::vec3(0.0f, motion.riseHeight * own + bounce, 0.0f));
  s.body->SetLocalRotation(eng::Rotation::Euler(0.0f, s.facing, sway));
  const float pump = 12.0f * own * std::sin(7.0f * t + s.phase);
  const float arm = own * kArmsUpDegrees;
  // The arms turn by opposite signs, so they rise and pump as mirror images.
  if (s.leftArm) s.leftArm->SetLocalRotation(eng::Rotation::Euler(0.0f, 0.0f, -arm - pump));
  if (s.rightArm) s.rightArm->SetLocalRotation(eng::Rotation::Euler(0.0f, 0.0f, arm + pump));
}

void LivingCrowd::Flash(float dt) {
  for (std::size_t i = 0; i < flashes.size(); ++i) {
    if (flashLeft_[i] <= 0.0f) continue;
    flashLeft_[i] -= dt;
    if (flashLeft_[i] <= 0.0f) flashes[i]->SetLocalPosition({0.0f, kHiddenY, 0.0f});
  }
  // Needed for the modulo by fans.size() below; flashes already lit have been counted down by now.
  if (fans.empty() || flashes.empty()) return;
  const float rate = cheering() ? motion.cheerFlashesPerSecond : motion.flashesPerSecond;
  // Carries fractions from frame to frame: 3 flashes a second at 60 frames a second adds 0.05 a
  // frame, so one falls due about every 20 frames.
  flashDue_ += rate * dt;
  while (flashDue_ >= 1.0f) {
    flashDue_ -= 1.0f;
    auto free =
        std::find_if(flashLeft_.begin(), flashLeft_.end(), [](float left) { return left <= 0.0f; });
    // With the whole pool lit this flash is dropped, and whatever is still due waits for a later
    // frame.
    if (free == flashLeft_.end()) break;
    const Fan& s = fans[Next() % fans.size()];
    const std::size_t i = static_cast<std::size_t>(free - flashLeft_.begin());
    *free = motion.flashSeconds;
    // Held up at the face, toward the ring.
    const glm::vec3 front =
        eng::Rotation::Euler(0.0f, s.facing, 0.0f) * glm::vec3(0.15f, 0.0f, 0.2f);
    flashes[i]->SetLocalPosition(s.body->localPosition() + glm::vec3(0.0f, 0.75f, 0.0f) + front);
  }
}

// A xorshift generator: a nonzero state never reaches zero, but a zero state would stay zero, so
// random_ must not be seeded with 0.
std::uint32_t LivingCrowd::Next() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return random_;
}

}  // namespace game
