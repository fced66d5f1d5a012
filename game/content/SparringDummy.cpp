/*
 * Runs an opponent that strikes on a timer, takes hits and gets up again. From IDLE, Update throws
 * the next blow; Throw schedules Strike for the contact and Ready for the return to IDLE. Hit
 * breaks into that cycle, either with a short HIT state that Ready also ends, or with
 * KnockDownSequence, which moves through the fall, the ground and the rise before it calls Ready
 * itself. The shared state field decides what each step may do.
 */
#include "game/content/SparringDummy.h"

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/CamSlowMotionDelay.h"

namespace game {

namespace {

constexpr float kRingEdge = 3.3f;  // the slide of a knock-down stops short of the ropes

template <class T>
T* OnMainCamera() {
  eng::SceneObject* camera = eng::SceneObject::FindWithTag("MainCamera");
  return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace

SparringDummy::SparringDummy() {
  // Invoke finds these methods by name, so the strings here and in the Invoke calls have to match.
  Expose("Strike", &SparringDummy::Strike);
  Expose("Ready", &SparringDummy::Ready);
}

void SparringDummy::Start() {
  health_ = gameObject()->GetComponent<HealthSystem>();
  if (!animator) animator = gameObject()->GetComponentInChildren<eng::Animator>();
  // The first blow waits a full interval instead of landing as the scene opens.
  nextBlowTime_ = static_cast<float>(eng::Time::time) + settings.attackInterval;
}

void SparringDummy::Update() {
  if (state != UNITSTATE::IDLE || settings.blows.empty()) return;
  if (eng::Time::time < nextBlowTime_) return;
  if (eng::SceneObject* player = PlayerInReach()) Throw(player);
}

eng::SceneObject* SparringDummy::PlayerInReach() const {
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  if (!player) return nullptr;
  glm::vec3 d = player->transform().position() - transform().position();
  // Reach is a box, not a circle: x and z are judged apart, and height is ignored.
  return std::abs(d.x) <= settings.reach && std::abs(d.z) <= settings.depthReach ? player : nullptr;
}

void SparringDummy::Throw(eng::SceneObject* player) {
  // This points into settings.blows, so the list must not be resized while a blow is under way.
  blow_ = &settings.blows[nextBlow_];
  // Blows are thrown in list order and wrap: with three of them the indices run 0, 1, 2, 0.
  nextBlow_ = (nextBlow_ + 1) % settings.blows.size();
  Face(player);
  state = UNITSTATE::ATTACK;
  if (animator) {
    animator->speed = settings.blowSpeed;
    animator->SetTrigger(blow_->record->animTrigger);
  }
  // The contact follows the animation's speed: a hitTime of 0.3 at a blowSpeed of 0.5 gives a
  // delay of 0.6.
  Invoke("Strike", blow_->hitTime / settings.blowSpeed);
  Invoke("Ready", blow_->record->duration);
}

void SparringDummy::Strike() {
  // Reach is measured again at the contact, so a player who stepped away since the throw is
  // missed.
  eng::SceneObject* player = PlayerInReach();
  if (state != UNITSTATE::ATTACK || !blow_ || !player) return;
  blow_->record->inflictor = gameObject();
  if (auto* target = player->GetComponent<IDamagable<DamageObject>>()) target->Hit(*blow_->record);
}

void SparringDummy::Ready() {
  if (animator) animator->speed = 1.0f;
  state = UNITSTATE::IDLE;
  nextBlowTime_ = static_cast<float>(eng::Time::time) + settings.attackInterval;
}

void SparringDummy::Hit(DamageObject& d) {
  const bool down = state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED ||
                    state == UNITSTATE::STANDUP;
  // Someone falling or rising can't be hit; someone on the ground can, but only by a ground
  // attack.
  if (down && !(state == UNITSTATE::KNOCKDOWNGROUNDED && d.isGroundAttack)) return;
  // Drops the pending Strike and Ready. A Ready left over from the broken blow would otherwise end
  // the hit or the fall too early.
  CancelInvoke();
  if (animator) animator->speed = 1.0f;
  React(d);
  if (health_) health_->SubstractHealth(d.damage);
  const bool spent = health_ && health_->CurrentHp == 0;
  // Tested before the knock-down branch, so a ground hit leaves the running sequence alone, even
  // when it takes the last health; that sequence refills it before standing up.
  if (state == UNITSTATE::KNOCKDOWNGROUNDED) {
    if (animator) animator->SetTrigger("KnockDown_End");
  } else if (d.knockDown || spent) {
    // Ends an earlier sequence first, so two of them can't move the body and the state at once.
    StopAllRoutines();
    StartRoutine("KnockDownSequence", KnockDownSequence(d.inflictor));
  } else {
    // Odd hits play Hit1 and even ones Hit2, so quick hits in a row look different.
    if (animator) animator->SetTrigger(++hits_ % 2 ? "Hit1" : "Hit2");
    state = UNITSTATE::HIT;
    Invoke("Ready", settings.hitRecoveryTime);
  }
}

// Sound, flash and shake together say "contact".
void SparringDummy::React(const DamageObject& d) {
  const glm::vec3 at = transform().position();
  if (!d.hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, at + glm::vec3(0, 1, 0));
  if (HitEffect) eng::Instantiate(HitEffect, at + glm::vec3(0, 1.4f, 0), glm::quat(1, 0, 0, 0));
  CamShake::ShakeMainCamera(0.1f);
  if (d.slowMotionEffect) {
    if (auto* slow = OnMainCamera<CamSlowMotionDelay>()) slow->StartSlowMotionDelay(0.2f);
  }
}

void SparringDummy::Face(const eng::SceneObject* target) {
  if (!target) return;
  // A target at the greater x gives Left and a turn of 180 degrees.
  const bool left = target->transform().position().x > transform().position().x;
  currentDirection = left ? DIRECTION::Left : DIRECTION::Right;
  transform().SetRotation(eng::Rotation::Euler(0, left ? 180.0f : 0.0f, 0));
}

eng::Routine SparringDummy::KnockDownSequence(eng::Ref<eng::SceneObject> inflictor) {
  state = UNITSTATE::KNOCKDOWN;
  Face(inflictor.get());
  if (animator) animator->SetTrigger("KnockDown_Up");
  // Thrown away from the attacker, landing about a metre back.
  const glm::vec3 from = transform().position();
  // Face has just turned the body to the attacker, so the negated direction points away. Without
  // an inflictor Face does nothing and the old facing decides.
  const float away = -static_cast<float>(currentDirection);
  glm::vec3 to = from + glm::vec3(away * 1.0f, 0, 0);
  // From x = 3.0 a throw toward positive x aims at 4.0 and is held at 3.3.
  to.x = glm::clamp(to.x, -kRingEdge, kRingEdge);
  // t reaches 1 after half a second of game time, so slow motion stretches the slide too.
  for (float t = 0.0f; t < 1.0f; t += eng::Time::deltaTime / 0.5f) {
    // Past halfway the fall is asked for, but only while the animator is still in the upward part.
    if (t > 0.5f && animator && animator->GetCurrentAnimatorStateInfo().IsName("KnockDownUp")) {
      animator->SetTrigger("KnockDown_Down");
    }
    transform().SetPosition(glm::mix(from, to, t));
    co_await eng::NextFrame();
  }
  // The loop ends without drawing t = 1, so the landing point is set exactly here.
  transform().SetPosition(to);
  if (animator) animator->SetTrigger("KnockDown_End");
  GlobalAudioPlayer::PlaySFXAtPosition("Drop", to);
  CamShake::ShakeMainCamera(0.3f);
  // From here until STANDUP, ground attacks get through.
  state = UNITSTATE::KNOCKDOWNGROUNDED;
  co_await eng::Seconds(settings.knockDownTime);
  // A spent dummy gets its full health back, so the sparring can go on.
  if (health_ && health_->CurrentHp == 0) health_->AddHealth(health_->MaxHp);
  if (animator) animator->SetTrigger("StandUp");
  state = UNITSTATE::STANDUP;
  co_await eng::Seconds(settings.standUpTime);
  Ready();
}

}  // namespace game
