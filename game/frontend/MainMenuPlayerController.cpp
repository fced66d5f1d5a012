/*
 * Halts the path mover and raises the animator's bool, then a second later lowers it and lets the
 * mover go on. ChangeAnimation is exposed by name for callers outside the class.
 */
#include "game/frontend/MainMenuPlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"

namespace game {

MainMenuPlayerController::MainMenuPlayerController() {
  Expose("ChangeAnimation", &MainMenuPlayerController::ChangeAnimation);
}

void MainMenuPlayerController::ChangeAnimation() {
  auto* mover = GetComponent<eng::PathMover>();
  // Without a mover nothing happens at all; without an animator the halt and the later resume
  // still run.
  if (!mover) return;
  mover->Stop();
  if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool(kShootParameter, true);
  StartRoutine("PoseThenWalkOn", PoseThenWalkOn());
}

eng::Routine MainMenuPlayerController::PoseThenWalkOn() {
  co_await eng::Seconds(kPoseSeconds);
  if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool(kShootParameter, false);
  if (auto* mover = GetComponent<eng::PathMover>()) mover->Resume();
}

}  // namespace game
