/*
 * Registers a fixed scene that shows the props in the arena: a player figure that only stands,
 * three opponents of whom one fights, and a knife, bat, ball, medkit and crate on the mat.
 * Register stores a builder, which runs the steps in order when the scene is made: arena, ground,
 * camera, player, opponents, props. The mat's top is at height 0 and the arena floor lies at
 * kFloorY. Layers are looked up by name, so they must have been named, the pickup layer by
 * PropTemplates::Register, before the scene is built.
 */
#include "game/content/PropsArenaScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterFigure.h"
#include "game/content/OpponentAnimations.h"
#include "game/content/OpponentAnimatorController.h"
#include "game/content/OpponentTemplate.h"
#include "game/content/PropTemplates.h"
#include "game/enemies/EnemyAI.h"

namespace game {

namespace {

constexpr glm::vec2 kMatHalf{4.0f, 2.5f};
constexpr float kFloorY = -0.9f;

void AddGround(eng::Scene& scene) {
  const int environment = eng::LayerMask::NameToLayer("Environment");
  struct Slab {
    const char* name;
    glm::vec3 centre, size;
  };
  // Each slab is 0.1 thick and centred 0.05 below its surface, so the tops are at exactly 0 and
  // -0.9.
  const Slab slabs[] = {{"MatFloor", {0, -0.05f, 0}, {2 * kMatHalf.x, 0.1f, 2 * kMatHalf.y}},
                        {"ArenaFloor", {0, kFloorY - 0.05f, 0}, {24, 0.1f, 14}}};
  for (const Slab& s : slabs) {
    eng::SceneObject* o = scene.CreateObject(s.name);
    o->layer = environment;
    o->transform().SetPosition(s.centre);
    o->AddComponent<eng::BoxCollider>()->SetSize(s.size);
  }
  // Half of the arena floor's 24 by 14; the two must change together, or the boxes no longer line
  // up with its edges.
  PropTemplates::AddKillBoxes(scene, {12, 7}, kFloorY);
}

void AddCamera(eng::Scene& scene) {
  eng::SceneObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetPosition({0, 2.6f, 8.0f});
  // From z = 8 the camera looks back at the mat, tilted 12 degrees down.
  camera->transform().SetRotation(eng::Rotation::Euler(12, 180, 0));
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 42.0f;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  camera->AddComponent<eng::AudioListener>();
}

// The player as the opponents see it: the red-and-gold figure in its guard,
// the weapon anchors on its hand. It stands; nothing drives it here.
void AddPlayer(eng::Scene& scene) {
  eng::SceneObject* root = scene.CreateObject("Player");
  root->tag = "Player";
  root->layer = eng::LayerMask::NameToLayer("Player");
  root->transform().SetPosition({0.3f, 0, 0});
  root->AddComponent<eng::Rigidbody>()->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  eng::SceneObject* model = scene.CreateObject("Model", &root->transform());
  // The root's layer has to be set before this copy is taken.
  model->layer = root->layer;
  model->transform().SetLocalRotation(eng::Rotation::Euler(0, -90, 0));
  FighterFigure::Build(
      *model,
      {{0.86f, 0.62f, 0.47f, 1}, {0.8f, 0.08f, 0.08f, 1}, {1.0f, 0.8f, 0.1f, 1}, 1.8f, 1.15f});
  // A single state with no transitions keeps the figure in its guard.
  auto controller = std::make_shared<eng::AnimatorController>("StandIn");
  controller->AddState("Idle", OpponentAnimations::Idle());
  model->AddComponent<eng::Animator>()->controller = controller;
  // This comes after FighterFigure::Build, as it needs the model's skeleton. A figure without a
  // right hand joint simply gets no anchors.
  if (auto* hand = model->GetComponent<eng::Skeleton>()->joint(eng::Skeleton::kHandR)) {
    PropTemplates::AddHandAnchors(*hand->gameObject());
  }
}

// The nearest opponent fights; the two behind wait their turn, facing in.
void AddOpponents(eng::Scene& scene) {
  const OpponentData data = OpponentData::Load();
  // All three opponents share this one controller.
  auto controller = OpponentAnimatorController::Build(data);
  struct Place {
    glm::vec3 position;
    int look;
    bool fights;
  };
  const Place places[] = {
      {{-0.6f, 0, 0.1f}, 0, true}, {{2.3f, 0, -1.5f}, 1, false}, {{1.9f, 0, 1.4f}, 2, false}};
  for (const Place& p : places) {
    // The index wraps, so a short palette is reused: with two looks, look 2 gives entry 0. The
    // palette needs at least one entry.
    const FighterLook& look = data.palette[static_cast<std::size_t>(p.look) % data.palette.size()];
    eng::SceneObject* o = OpponentTemplate::Spawn(scene, data, controller, p.position, look);
    auto* ai = o->GetComponent<EnemyAI>();
    ai->enableAI = p.fights;
    ai->randomizeValues = false;  // the same swing at the same moment on every run
    // The player stands at x = 0.3. The opponent at -0.6 gets a turn of 0 and those at 2.3 and 1.9
    // get 180, so both sides face the player.
    const bool facesLeft = p.position.x < 0.3f;
    o->transform().SetRotation(eng::Rotation::Euler(0, facesLeft ? 0.0f : 180.0f, 0));
  }
}

void AddProps() {
  struct Prop {
    const eng::SceneTemplate* templ;
    glm::vec3 position;
    float turn;
  };
  // The medkit and the crate have their origin at the bottom and stand at height 0. The ball's
  // origin is its middle, so it is raised by 0.12, the radius of its collider.
  const Prop props[] = {{PropTemplates::KnifePickup(), {-2.3f, 0.02f, 1.3f}, 30},
                        {PropTemplates::BatPickup(), {-2.9f, 0.06f, -0.6f}, -20},
                        {PropTemplates::BallPickup(), {0.9f, 0.12f, 1.9f}, 0},
                        {PropTemplates::HealthPickup(), {3.2f, 0, 0.3f}, 15},
                        {PropTemplates::Crate(), {-3.3f, 0, -1.8f}, 10}};
  for (const Prop& p : props) {
    eng::Instantiate(p.templ, p.position, eng::Rotation::Euler(0, p.turn, 0));
  }
}

}  // namespace

void PropsArenaScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    ArenaBuilder::Build(scene);
    AddGround(scene);
    AddCamera(scene);
    AddPlayer(scene);
    AddOpponents(scene);
    AddProps();
  });
}

}  // namespace game
