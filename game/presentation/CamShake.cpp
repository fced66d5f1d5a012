/*
 * Moves this object's local position along three curves, scaled by the shake's strength, then puts
 * it back at zero. ShakeMainCamera finds the component on the main camera and calls Shake, which
 * starts DoShake unless the player has effects reduced.
 */
#include "game/presentation/CamShake.h"

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/input/ControlSettings.h"
#include "game/presentation/FeelStrength.h"

namespace game {

CamShake::CamShake() {
  Expose("Shake", &CamShake::Shake);
}

void CamShake::Shake(float intensity) {
  if (ControlSettings::ReduceShakeAndFlashes()) return;
  StartRoutine("DoShake", DoShake(intensity));
}

void CamShake::ShakeMainCamera(float intensity) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  if (auto* shake = camera->gameObject()->GetComponent<CamShake>()) shake->Shake(intensity);
}

eng::Routine CamShake::DoShake(float scale) {
  glm::vec3 r;
  r.x = static_cast<float>(getRandomValue());
  r.y = static_cast<float>(getRandomValue());
  r.z = static_cast<float>(getRandomValue());
  // Replaces the random signs, so each axis follows its curve as drawn.
  if (!randomize) r = glm::vec3(1.0f);
  scale *= multiplier * FeelStrength::Shake();
  float t = 0.0f;
  while (t < time) {
    glm::vec3 offset(camShakeX.Evaluate(t), camShakeY.Evaluate(t), camShakeZ.Evaluate(t));
    // Set outright, not added, so offsets don't build up; with overlapping shakes the last one to
    // run in a frame decides.
    transform().SetLocalPosition(offset * scale * r);
    // With time at 0.5, t gains 2 per second and reaches 0.5 after 0.25 seconds.
    t += eng::Time::deltaTime / time;
    co_await eng::NextFrame();
  }
  transform().SetLocalPosition(glm::vec3(0.0f));
}

int CamShake::getRandomValue() {
  static constexpr std::array<int, 2> kSigns = {-1, 1};
  return kSigns[static_cast<std::size_t>(eng::Random::Range(0, 2))];
}

}  // namespace game
