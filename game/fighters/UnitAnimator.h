#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/DIRECTION.h"

namespace eng {
class Rigidbody;
}

namespace game {

// The bridge between a unit (the parent object, its owner) and the model's
// animator beside it: the owner sets animator parameters only through it,
// clip events and finished states come back through it, and it runs the
// model's own effects, the push after a hit and the death flicker.
class UnitAnimator : public eng::Component {
 public:
  DIRECTION currentDirection = DIRECTION::Right;
  const eng::SceneTemplate* DustEffectLand = nullptr;
  const eng::SceneTemplate* DustEffectJump = nullptr;
  const eng::SceneTemplate* HitEffect = nullptr;
  const eng::SceneTemplate* DefendEffect = nullptr;
  // How far ahead of the unit, along its facing, the block flash shows: where
  // its guard meets the blow. 0 shows it on the unit's own line.
  float defendEffectReach = 0.0f;
  eng::Ref<eng::Animator> animator;
  bool isplayer = false;

  UnitAnimator();

  // Needs the animator added before it and the owner's tag set.
  void Awake() override;

  void SetAnimatorTrigger(const std::string& name);
  void SetAnimatorBool(const std::string& name, bool value);
  void SetAnimatorFloat(const std::string& name, float value);
  bool GetAnimatorBool(const std::string& name);
  bool appliesRootMotion() const;

  void SetDirection(DIRECTION dir);
  void ShowHitEffect();
  // The figure flinches where the blow of `attacker` landed (HitFlinch).
  void ShowHitReaction(const eng::SceneObject* attacker);
  void ShowDefendEffect();
  void ShowDustEffectLand();
  void ShowDustEffectJump();

  void AddForce(float force);
  eng::Routine AddForceCoroutine(float force);
  // The push routine is moving the owner's body.
  bool IsPushing() const;
  eng::Routine FlickerCoroutine(float delayBeforeStart);

  // Animation events and the "Ready" message.
  void Ready();
  void Check4Hit();
  void PlaySFX(std::string sfxName);
  void CamShake(float intensity);
  void SpawnProjectile(std::string name);

 private:
  eng::SceneObject* owner() const;
  eng::Rigidbody* ownerBody() const;
  void ShowEffect(const eng::SceneTemplate* effect, glm::vec3 offset);
};

}  // namespace game
