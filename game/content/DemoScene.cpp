/*
 * Registers a demo scene whose builder puts up the arena, two fighters breathing in a guard
 * stance, a camera with the crowd's murmur, a title and a ticker. The fighters differ in look and
 * place but share one controller, and so one idle clip. All the building happens in the function
 * handed to SceneManager, and the helpers above it each add one piece to the scene they are given.
 */
#include "game/content/DemoScene.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/DemoTicker.h"
#include "game/content/FighterFigure.h"
#include "game/content/SoundBankData.h"
#include "game/presentation/CrowdReaction.h"

namespace game {

namespace {

using eng::Skeleton;

// A guard stance that breathes: fists up, knees bent, a slow sway.
std::shared_ptr<eng::AnimationClip> IdleClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle", 1.2f, true);
  // Keys at the start, middle and end of the loop. The first and last are equal, so the clip
  // repeats without a jump.
  for (float t : {0.0f, 0.6f, 1.2f}) {
    // The exact comparison holds because t is a copy of the very same 0.6f. With s going 0, 1, 0
    // the chest leans 6, 9, 6 degrees and the pelvis sinks from 0.9 to 0.88 and back.
    float s = (t == 0.6f) ? 1.0f : 0.0f;
    clip->RotationEuler(Skeleton::kUpperArmL, t, {-40 - 5 * s, 0, 20})
        .RotationEuler(Skeleton::kLowerArmL, t, {-100, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {-55 - 5 * s, 0, -20})
        .RotationEuler(Skeleton::kLowerArmR, t, {-95, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {-20, 0, 8})
        .RotationEuler(Skeleton::kShinL, t, {25, 0, 0})
        .RotationEuler(Skeleton::kThighR, t, {-5, 0, -8})
        .RotationEuler(Skeleton::kShinR, t, {15, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {6 + 3 * s, 0, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.9f - 0.02f * s, 0});
  }
  return clip;
}

// One state and no transitions: the fighters have nothing else to play.
std::shared_ptr<eng::AnimatorController> IdleController() {
  auto controller = std::make_shared<eng::AnimatorController>("DemoFighter");
  controller->AddState("Idle", IdleClip());
  return controller;
}

// The caller pairs x with facingY so that the two look at each other: the fighter at 1.3 turns by
// -90 towards negative x, the one at -1.3 by 90.
void AddFighter(eng::Scene& scene, const char* name, const FighterLook& look, float x,
                float facingY, const std::shared_ptr<eng::AnimatorController>& controller) {
  eng::SceneObject* fighter = scene.CreateObject(name);
  fighter->transform().SetPosition({x, 0, 0});
  fighter->transform().SetRotation(eng::Rotation::Euler(0, facingY, 0));
  FighterFigure::Build(*fighter, look);
  fighter->AddComponent<eng::Animator>()->controller = controller;
}

void AddCamera(eng::Scene& scene) {
  eng::SceneObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetPosition({0, 2.6f, 8.5f});
  // Turned by 180 to look down negative z, and 10 degrees downwards. Over the 8.5 units to the
  // ring's centre that drops about 1.5, so the view's middle passes some 1.1 above the floor,
  // around the fighters' chests.
  camera->transform().SetRotation(eng::Rotation::Euler(10, 180, 0));
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 42.0f;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  camera->AddComponent<eng::AudioListener>();
  // The murmur's source shares the camera's object with the listener, so the distance between them
  // stays zero.
  auto* crowd = camera->AddComponent<eng::AudioSource>();
  crowd->clip = eng::AudioClips::Get("CrowdBed");
  crowd->loop = true;
  crowd->volume = SoundBankData::Shipped().crowd.murmurVolume;
  // Gets the very source set up above, so the reaction works on the murmur that is playing and not
  // on a second one.
  camera->AddComponent<CrowdReaction>()->murmur = crowd;
}

// Both anchors are set to one point, so nothing stretches with the parent and `size` is the
// element's real size.
eng::SceneObject* UiObject(eng::Scene& scene, const char* name, eng::Transform* parent,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

void AddTitle(eng::Scene& scene) {
  eng::SceneObject* canvas = scene.CreateObject("UI");
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>()->screenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  // Anchored to the middle of the top edge, so the negative y moves the panel down into view.
  eng::SceneObject* panel =
      UiObject(scene, "TitlePanel", &canvas->transform(), {0.5f, 1}, {0, -70}, {620, 110});
  auto* back = panel->AddComponent<eng::Image>();
  back->color = {0.05f, 0.05f, 0.08f, 0.8f};
  eng::SceneObject* title =
      UiObject(scene, "Title", &panel->transform(), {0.5f, 0.5f}, {0, 8}, {600, 80});
  auto* text = title->AddComponent<eng::Text>();
  text->text = "TURNBUCKLE";
  text->fontSize = 64;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = {1.0f, 0.78f, 0.1f, 1};
  // Hangs from the panel's bottom edge, while the title keeps to its centre; both are children of
  // the panel and move with it.
  eng::SceneObject* sub =
      UiObject(scene, "Subtitle", &panel->transform(), {0.5f, 0}, {0, 18}, {600, 30});
  auto* subText = sub->AddComponent<eng::Text>();
  subText->text = "engine demo";
  subText->fontSize = 24;
  subText->alignment = eng::TextAnchor::MiddleCenter;
}

}  // namespace

// Has to run before the scene is asked for by kName.
void DemoScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    ArenaBuilder::Build(scene);
    auto controller = IdleController();
    // The look is filled by position, so its values must stay in the order of FighterLook's
    // fields.
    AddFighter(
        scene, "Red",
        {{0.86f, 0.62f, 0.47f, 1}, {0.8f, 0.08f, 0.08f, 1}, {1.0f, 0.8f, 0.1f, 1}, 1.85f, 1.15f},
        1.3f, -90, controller);
    AddFighter(
        scene, "Blue",
        {{0.55f, 0.38f, 0.27f, 1}, {0.1f, 0.25f, 0.85f, 1}, {0.95f, 0.95f, 0.95f, 1}, 1.75f, 1.0f},
        -1.3f, 90, controller);
    AddCamera(scene);
    AddTitle(scene);
    scene.CreateObject("Ticker")->AddComponent<DemoTicker>();
  });
}

}  // namespace game
