#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// How a knocked-down fighter's body moves, the same for the player and the
// opponents: thrown up and away from the attacker, down again, then a slide
// to a stop with gravity still acting. Each fighter's own knock-down
// sequence keeps its states, animator triggers, sounds and effects around
// these steps and awaits them (a nested routine runs inside the caller's).
class KnockDownMotion {
 public:
  // What the motion reads and moves: the fighter's ground check, its
  // velocity setter and its rigid body.
  struct Body {
    std::function<bool()> isGrounded;
    std::function<void(glm::vec3)> setVelocity;
    eng::Ref<eng::Rigidbody> rb;
  };

  static constexpr float kSlideSpeed = 2.0f;  // the slide lasts half a second

  // 1 when the attacker stands to the right of ownX, else -1;
  // `withoutAttacker` when there is none.
  static int AttackerSide(const eng::SceneObject* inflictor, float ownX, int withoutAttacker);

  // While grounded, pushed at (knockback * -dir, up, 0) each physics step;
  // then until the body stops rising.
  static eng::Routine Throw(Body body, float knockback, float up, int dir);

  // Until the body is on the ground again.
  static eng::Routine Fall(Body body);

  // From the landing's horizontal speed down to none over half a second,
  // advancing after each `step` (a frame or a physics step).
  static eng::Routine Slide(Body body, eng::WaitAwaiter step);

  // The slide's velocity at t (0 to 1) from the landing velocity, with the
  // body's vertical speed now.
  static glm::vec3 SlideVelocity(glm::vec3 landing, float verticalSpeed, float t);
};

}  // namespace game
