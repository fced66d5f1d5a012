#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/FighterFixture.h"

namespace game_testing {

// The parts of an opponent made by EnemyFixture::MakeEnemy.
struct Opponent {
  eng::SceneObject* root = nullptr;
  eng::SceneObject* model = nullptr;
  eng::Rigidbody* rb = nullptr;
  eng::CapsuleCollider* capsule = nullptr;
  game::HealthSystem* health = nullptr;
  game::EnemyAI* ai = nullptr;
  game::UnitAnimator* bridge = nullptr;
  eng::Animator* animator = nullptr;

  game::UNITSTATE state() const { return ai->enemyState; }
  std::string animState() const { return animator->GetCurrentAnimatorStateInfo().name; }
  glm::vec3 position() const { return root->transform().position(); }
};

// A floor, a stand-in player that counts the hits it takes, a main camera
// that shakes (its Y offset is the last shake's intensity) and slows time,
// the named effects the opponents play, and a "HitEffect" resource.
class EnemyFixture : public FighterFixture {
 protected:
  static constexpr float kShakeLength = 1.0f;
  static const char* const kHitSound;

  void SetUp() override;
  void TearDown() override;

  // Opponents start without random values and with three attacks "Attack1..3";
  // they register on their first frame.
  Opponent MakeEnemy(glm::vec3 feet, bool enableAI = false);
  static std::shared_ptr<eng::AnimatorController> EnemyController();
  // An attack that reaches the stand-in player from one unit away.
  static std::shared_ptr<game::DamageObject> Attack(const std::string& trigger, int damage = 5,
                                                    float duration = 0.5f);

  // How often the named effect has played so far.
  int Played(const std::string& effect) const;
  float shakeIntensity() const { return camera->transform().localPosition().y; }
  int hitEffects();

  eng::AudioSystem* audio = nullptr;
  eng::SceneObject* player = nullptr;
  DamageCounter* playerHits = nullptr;
  eng::SceneObject* camera = nullptr;
  eng::SceneObject* attacker = nullptr;  // inflicts the hits the tests deal
};

}  // namespace game_testing
