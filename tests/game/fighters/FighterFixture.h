#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFixture.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/IDamagable.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/PlayerMovement.h"
#include "game/fighters/UnitAnimator.h"
#include "game/fighters/UnitState.h"
#include "game/input/InputManager.h"

namespace game_testing {

// Counts the attacks that reach its object, keeping the last record.
class DamageCounter : public eng::Component, public game::IDamagable<game::DamageObject> {
 public:
  void Hit(game::DamageObject& d) override {
    ++hits;
    last = &d;
  }
  int hits = 0;
  game::DamageObject* last = nullptr;
};

// Holds the stick: raises the movement event every frame, as the input manager does.
class StickHolder : public eng::Component {
 public:
  glm::vec2 dir{0.0f};
  void Update() override { game::InputManager::InputEvent(dir); }
};

// The parts of a fighter made by FighterFixture::MakePlayer.
struct Fighter {
  eng::SceneObject* root = nullptr;
  eng::SceneObject* model = nullptr;
  eng::Rigidbody* rb = nullptr;
  eng::CapsuleCollider* capsule = nullptr;
  game::UnitState* state = nullptr;
  game::HealthSystem* health = nullptr;
  game::PlayerMovement* movement = nullptr;
  game::PlayerCombat* combat = nullptr;
  game::UnitAnimator* bridge = nullptr;
  eng::Animator* animator = nullptr;
  StickHolder* stick = nullptr;

  game::UNITSTATE currentState() const { return state->currentState; }
  // The state the model's animator is in: each trigger leads to the state of its name.
  std::string animState() const { return animator->GetCurrentAnimatorStateInfo().name; }
};

// A physics world with a floor on "Environment" and the animation system;
// frames of one physics step each (0.02 s) unless a test says otherwise.
class FighterFixture : public GameFixture {
 protected:
  static constexpr float kFrame = 0.02f;
  static constexpr float kRadius = 0.3f;
  static constexpr float kHeight = 1.8f;

  void SetUp() override;
  void TearDown() override;

  void Frames(int n = 1) { Step(n, frameTime); }
  // Steps until the game clock reaches t (within half a frame).
  void RunTo(double t);

  eng::SceneObject* Floor();
  eng::SceneObject* Box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer);
  // A target on "Enemy" that counts hits, with one box collider per centre.
  DamageCounter* Target(glm::vec3 position, const std::vector<glm::vec3>& colliderCentres = {{}});

  // Triggers of the fighter's controller; each leads to a state of the same name,
  // the attack states but the jump kick holding a hit-frame event ("Check4Hit") at kHitFrame.
  static constexpr float kHitFrame = 0.1f;
  static std::shared_ptr<eng::AnimatorController> Controller();
  Fighter MakePlayer(glm::vec3 feet = glm::vec3(0.0f));
  static std::shared_ptr<game::DamageObject> Record(const std::string& trigger, int damage = 5,
                                                    float duration = 0.4f);

  float frameTime = kFrame;
  int environmentLayer = 11;
  int enemyLayer = 9;
};

}  // namespace game_testing
