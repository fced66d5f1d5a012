/*
 * Steps a knock-down sequence awaits in order: Throw, Fall, Slide. They keep no state of their own
 * and act only through the Body they are given.
 */
#include "game/fighters/KnockDownMotion.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace game {

int KnockDownMotion::AttackerSide(const eng::SceneObject* inflictor, float ownX,
                                  int withoutAttacker) {
  if (!inflictor) return withoutAttacker;
  return inflictor->transform().position().x > ownX ? 1 : -1;
}

eng::Routine KnockDownMotion::Throw(Body body, float knockback, float up, int dir) {
  // An airborne body gets no push at all. A grounded one is pushed again each step until the
  // ground check lets go.
  while (body.isGrounded()) {
    body.setVelocity(glm::vec3(knockback * static_cast<float>(-dir), up, 0.0f));
    co_await eng::NextPhysicsStep();
  }
  while (body.rb && body.rb->velocity().y >= 0.0f) co_await eng::NextPhysicsStep();
}

eng::Routine KnockDownMotion::Fall(Body body) {
  while (!body.isGrounded()) co_await eng::NextPhysicsStep();
}

eng::Routine KnockDownMotion::Slide(Body body, eng::WaitAwaiter step) {
  glm::vec3 landing = body.rb ? body.rb->velocity() : glm::vec3(0.0f);
  float t = 0.0f;
  while (t < 1.0f) {
    float vy = body.rb ? body.rb->velocity().y : 0.0f;
    body.setVelocity(SlideVelocity(landing, vy, t));
    t += eng::Time::deltaTime * kSlideSpeed;
    co_await step;
  }
}

// At t = 0.25 a landing x of 4 gives 3. The extra gravity step fades alike, to nothing at t = 1.
glm::vec3 KnockDownMotion::SlideVelocity(glm::vec3 landing, float verticalSpeed, float t) {
  glm::vec3 a(landing.x, verticalSpeed + eng::Physics::gravity().y * eng::Time::fixedDeltaTime,
              landing.z);
  glm::vec3 b(0.0f, verticalSpeed, 0.0f);
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game
