/*
 * Registers a scene that lines up at most four fighters from the shipped roster in the arena and
 * points a camera at them. Building runs in one pass: the arena, then a single controller made
 * from a clip in code, then the figures that share it, then the camera. The clip never changes
 * pose, so the row holds still.
 */
#include "game/content/LookBookScene.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterRoster.h"

namespace game {

namespace {

using eng::Skeleton;

// A still, open stance: fists held low before the belly so that the arms show
// their biceps and forearms, knees soft.
std::shared_ptr<eng::AnimatorController> GuardController() {
  auto clip = std::make_shared<eng::AnimationClip>("Guard", 1.0f, true);
  // Both ends of the one-second clip get the same pose, so playing it, and looping from the end
  // back to the start, shows no movement.
  for (float t : {0.0f, 1.0f}) {
    clip->RotationEuler(Skeleton::kUpperArmL, t, {-10, 0, -14})
        .RotationEuler(Skeleton::kLowerArmL, t, {-55, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {-10, 0, 14})
        .RotationEuler(Skeleton::kLowerArmR, t, {-55, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {-8, 0, -7})
        .RotationEuler(Skeleton::kShinL, t, {12, 0, 0})
        .RotationEuler(Skeleton::kThighR, t, {-8, 0, 7})
        .RotationEuler(Skeleton::kShinR, t, {12, 0, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.93f, 0});
  }
  auto controller = std::make_shared<eng::AnimatorController>("LookBook");
  controller->AddState("Guard", clip);
  return controller;
}

}  // namespace

void LookBookScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    ArenaBuilder::Build(scene);
    const auto controller = GuardController();
    const FighterRoster& roster = FighterRoster::Shipped();
    const float spacing = 1.15f;
    // Four fighters stand at x = 1.725, 0.575, -0.575 and -1.725, which centres the row on the
    // camera's x of 0. The start is fixed for four, so a shorter roster leaves the right of the
    // screen empty.
    const float first = spacing * 1.5f;  // screen right is world -X: the first on the left
    for (std::size_t i = 0; i < roster.fighters.size() && i < 4; ++i) {
      eng::SceneObject* fighter = scene.CreateObject("LookBookFighter" + std::to_string(i + 1));
      fighter->transform().SetPosition({first - spacing * static_cast<float>(i), 0.0f, 0.0f});
      FighterFigure::Build(*fighter, roster.fighters[i].look);
      fighter->AddComponent<eng::Animator>()->controller = controller;
    }
    eng::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0.0f, 1.25f, 3.7f});
    // The half turn about Y points the camera from z = 3.7 back at the row on z = 0.
    camera->transform().SetRotation(eng::Rotation::Euler(4, 180, 0));
    auto* cam = camera->AddComponent<eng::Camera>();
    cam->fieldOfView = 40.0f;
    cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  });
}

}  // namespace game
