// Figures: physics steps with 200 fighters on a floor (apart, and packed into
// a crowd that walks to the centre), a hit box query among them (fighters with
// and without child hit boxes), and a frame of hit checks, one per fighter.
// Repetitions and reporting are the command line's (--benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kFighters = 200;
constexpr float kStep = 0.02f;

// Counts the contacts its object stays in, step by step.
struct StayCounter : eng::Component {
  void OnCollisionStay(const eng::Collision&) override { ++stays; }
  static inline long stays = 0;
};

enum class Layout { Apart, Packed };

struct FighterBody {
  eng::Rigidbody* body;
  eng::Transform* arm;  // null without hit boxes
};

// 200 capsule bodies on a 20 x 10 grid standing on one floor box: 1.5 apart,
// or packed shoulder to shoulder. With hit boxes each carries three child
// trigger boxes, as fighters do: two fists on an arm joint and a foot.
struct Ring {
  Ring(Layout layout = Layout::Apart, bool hitBoxes = false)
      : world(engine.AddSystem<eng::PhysicsWorld>()) {
    eng::Time::Reset();
    eng::SceneObject* floor = engine.activeScene().CreateObject("Floor");
    floor->layer = eng::LayerMask::NameToLayer("Environment");
    floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<eng::BoxCollider>()->SetSize(glm::vec3(80.0f, 1.0f, 60.0f));
    const float spacing = layout == Layout::Apart ? 1.5f : 0.82f;
    for (int i = 0; i < kFighters; ++i) AddFighter(i, spacing, hitBoxes);
    for (int i = 0; i < 10; ++i) Step(i);  // settle on the floor
  }

  void AddFighter(int i, float spacing, bool hitBoxes) {
    eng::SceneObject* o = engine.activeScene().CreateObject("Enemy");
    o->layer = eng::LayerMask::NameToLayer("Enemy");
    o->transform().SetPosition(
        glm::vec3((i % 20 - 9.5f) * spacing, 0.0f, (i / 20 - 4.5f) * spacing));
    auto* capsule = o->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));
    auto* rb = o->AddComponent<eng::Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->gameObject()->AddComponent<StayCounter>();
    fighters.push_back({rb, hitBoxes ? AddHitBoxes(*o) : nullptr});
  }

  eng::Transform* AddHitBoxes(eng::SceneObject& fighter) {
    eng::Scene& scene = engine.activeScene();
    eng::SceneObject* arm = scene.CreateObject("Arm", &fighter.transform());
    arm->transform().SetLocalPosition(glm::vec3(0.0f, 1.4f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
      eng::SceneObject* fist = scene.CreateObject("Fist", &arm->transform());
      fist->transform().SetLocalPosition(glm::vec3(0.3f, -0.1f, side * 0.25f));
      AddTrigger(*fist);
    }
    eng::SceneObject* foot = scene.CreateObject("Foot", &fighter.transform());
    foot->transform().SetLocalPosition(glm::vec3(0.3f, 0.15f, 0.0f));
    AddTrigger(*foot);
    return &arm->transform();
  }

  static void AddTrigger(eng::SceneObject& object) {
    object.layer = eng::LayerMask::NameToLayer("Player");
    auto* box = object.AddComponent<eng::BoxCollider>();
    box->SetSize(glm::vec3(0.2f));
    box->SetIsTrigger(true);
  }

  // What the fighters' physics steps do: a walking velocity that keeps gravity
  // acting. They walk in step, round ellipses of 1.2 by 0.6, so the cost stays
  // that of 200 bodies on a floor rather than of a changing pile-up.
  void Walk(int step) {
    const float g = eng::Physics::gravity().y * kStep;
    const float phase = static_cast<float>(step) * 0.05f;
    for (const FighterBody& f : fighters) {
      float vy = f.body->velocity().y + g;
      f.body->SetVelocity(glm::vec3(3.0f * std::sin(phase), vy, 1.5f * std::cos(phase)));
    }
  }

  // A crowd pressing in: every fighter walks at 2 m/s towards the centre.
  void WalkToCentre() {
    const float g = eng::Physics::gravity().y * kStep;
    for (const FighterBody& f : fighters) {
      glm::vec3 p = f.body->position();
      glm::vec3 in(-p.x, 0.0f, -p.z);
      float d = glm::length(in);
      glm::vec3 v = d > 0.05f ? in * (2.0f / d) : glm::vec3(0.0f);
      f.body->SetVelocity(glm::vec3(v.x, f.body->velocity().y + g, v.z));
    }
  }

  void Step(int step) {
    Walk(step);
    world.PhysicsStep(kStep);
  }

  eng::Engine engine;
  eng::PhysicsWorld& world;
  std::vector<FighterBody> fighters;
};

void BM_PhysicsStep200WalkingCapsules(benchmark::State& state) {
  Ring ring;
  int step = 0;
  for (auto _ : state) {
    ring.Walk(step);
    ring.world.PhysicsStep(kStep);
    ++step;
  }
}
BENCHMARK(BM_PhysicsStep200WalkingCapsules)->Unit(benchmark::kMillisecond);

// Packed capsules walking to the centre keep pushing on each other: the step
// then pays for the contacts, which the counter shows per step.
void BM_PhysicsStep200PackedCapsulesWalkingIn(benchmark::State& state) {
  Ring ring(Layout::Packed);
  for (int i = 0; i < 50; ++i) {  // into a crowd that presses on
    ring.WalkToCentre();
    ring.world.PhysicsStep(kStep);
  }
  StayCounter::stays = 0;
  for (auto _ : state) {
    ring.WalkToCentre();
    ring.world.PhysicsStep(kStep);
  }
  // Each contact calls both sides' objects; bodies on the floor count once.
  state.counters["stay_calls_per_step"] =
      static_cast<double>(StayCounter::stays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep200PackedCapsulesWalkingIn)->Unit(benchmark::kMillisecond);

void OverlapBoxCase(benchmark::State& state, bool hitBoxes) {
  Ring ring(Layout::Apart, hitBoxes);
  const int mask = eng::LayerMask::GetMask("Enemy", "DestroyableObject");
  // A fist's hit box in front of a fighter in the middle of the crowd.
  const glm::vec3 centre = ring.fighters[110].body->position() + glm::vec3(0.8f, 1.0f, 0.0f);
  const glm::vec3 half(0.5f, 0.5f, 1.0f);
  std::size_t found = 0;
  for (auto _ : state) {
    std::vector<eng::Collider*> hits =
        eng::Physics::OverlapBox(centre, half, glm::quat(1, 0, 0, 0), mask);
    found = hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found"] = static_cast<double>(found);
}

void BM_OverlapBoxAmong200Bodies(benchmark::State& state) {
  OverlapBoxCase(state, false);
}
BENCHMARK(BM_OverlapBoxAmong200Bodies)->Unit(benchmark::kMicrosecond);

void BM_OverlapBoxAmong200FightersWithHitBoxes(benchmark::State& state) {
  OverlapBoxCase(state, true);
}
BENCHMARK(BM_OverlapBoxAmong200FightersWithHitBoxes)->Unit(benchmark::kMicrosecond);

// One frame of a 200-fighter fight: a physics step moves every body, then each
// fighter swings its arm joint (as its animator would) and checks its hit box.
// The time is that of the 200 swings and queries; the step is left out.
void BM_FrameOf200HitChecks(benchmark::State& state) {
  Ring ring(Layout::Apart, true);
  const int mask = eng::LayerMask::GetMask("Enemy", "DestroyableObject");
  const glm::vec3 half(0.5f, 0.5f, 1.0f);
  int step = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    ring.Step(step);
    const float swing = static_cast<float>(step % 20) * 4.0f;
    ++step;
    auto start = std::chrono::steady_clock::now();
    found = 0;
    for (const FighterBody& f : ring.fighters) {
      f.arm->SetLocalRotation(eng::Rotation::Euler(0.0f, 0.0f, swing));
      glm::vec3 centre = f.body->position() + glm::vec3(0.8f, 1.0f, 0.0f);
      found += eng::Physics::OverlapBox(centre, half, glm::quat(1, 0, 0, 0), mask).size();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FrameOf200HitChecks)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GroundCheckAmong200Bodies(benchmark::State& state) {
  Ring ring;
  const int mask = eng::LayerMask::GetMask("Environment");
  const glm::vec3 feet = ring.fighters[110].body->position();
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::Physics::CheckCapsule(
        feet + glm::vec3(0.0f, 0.9f, 0.0f), feet + glm::vec3(0.0f, 0.3f, 0.0f), 0.4f, mask));
  }
}
BENCHMARK(BM_GroundCheckAmong200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
