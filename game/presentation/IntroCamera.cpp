/*
 * Each late frame finds the figure on show, restarts the turn's clock if it changed, fires the
 * cheers that are due and aims the camera from the turn's shots. With no figure up the camera
 * stays put, unless nothing has been framed yet.
 */
#include "game/presentation/IntroCamera.h"

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

void IntroCamera::Start() {
  if (!crowd) crowd = eng::FindObjectOfType<LivingCrowd>();
}

const IntroCamera::Figure* IntroCamera::Up() const {
  // The first active figure in list order wins if several are up.
  for (const Figure& f : figures) {
    if (f.figure && f.figure->activeSelf()) return &f;
  }
  return nullptr;
}

void IntroCamera::Aim(const IntroShotData::Frame& frame, glm::vec3 figureAt) {
  const glm::vec3 eye = figureAt + frame.eye;
  transform().SetPosition(eye);
  // Eye and look are both offsets from the figure, so the direction is look - eye wherever it
  // stands.
  transform().SetRotation(eng::Rotation::LookRotation(figureAt + frame.look - eye));
  if (auto* camera = GetComponent<eng::Camera>()) camera->fieldOfView = frame.fov;
  framed_ = true;
}

void IntroCamera::LateUpdate() {
  const Figure* up = Up();
  if (!up) {
    // The opening frame until the first figure shows; the last one under the cover.
    if (!framed_ && !figures.empty() && figures.front().figure) {
      Aim(shots.opponent.At(0.0f), figures.front().figure->transform().position());
    }
    // Forgotten so that the same figure, shown again, starts its turn from zero.
    shown_ = nullptr;
    return;
  }
  if (up->figure.get() != shown_) {
    shown_ = up->figure.get();
    since_ = eng::Time::time;
    cheered_ = 0;
  }
  const IntroShotData::Turn& turn = up->opponent ? shots.opponent : shots.fighter;
  const float t = static_cast<float>(eng::Time::time - since_);
  // A long frame can pass several cheers at once. The loop stops at the first one not yet due, so
  // cheers must be sorted by their time.
  while (cheered_ < turn.cheers.size() && t >= turn.cheers[cheered_].at) {
    if (crowd) crowd->Cheer(turn.cheers[cheered_].seconds);
    cheered_ += 1;
  }
  Aim(turn.At(t), shown_->transform().position());
}

}  // namespace game
