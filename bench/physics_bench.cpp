// Figures: one physics step with 200 walking fighters on a floor, and one hit
// box query among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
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

// 200 capsule bodies on a 20 x 10 grid, 1.5 apart, standing on one floor box.
struct Ring {
  Ring() : world(engine.AddSystem<eng::PhysicsWorld>()) {
    eng::Time::Reset();
    eng::SceneObject* floor = engine.activeScene().CreateObject("Floor");
    floor->layer = eng::LayerMask::NameToLayer("Environment");
    floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<eng::BoxCollider>()->SetSize(glm::vec3(80.0f, 1.0f, 60.0f));
    for (int i = 0; i < kFighters; ++i) AddFighter(i);
    for (int i = 0; i < 10; ++i) Step(i);  // settle on the floor
  }

  void AddFighter(int i) {
    eng::SceneObject* o = engine.activeScene().CreateObject("Enemy");
    o->layer = eng::LayerMask::NameToLayer("Enemy");
    o->transform().SetPosition(glm::vec3((i % 20) * 1.5f - 15.0f, 0.0f, (i / 20) * 1.5f - 7.5f));
    auto* capsule = o->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));
    auto* rb = o->AddComponent<eng::Rigidbody>();
    rb->SetFreezeRotation(true);
    bodies.push_back(rb);
  }

  // What the fighters' physics steps do: a walking velocity that keeps gravity
  // acting. They walk in step, round ellipses of 1.2 by 0.6, so the cost stays
  // that of 200 bodies on a floor rather than of a changing pile-up.
  void Walk(int step) {
    const float g = eng::Physics::gravity().y * kStep;
    const float phase = static_cast<float>(step) * 0.05f;
    for (eng::Rigidbody* rb : bodies) {
      float vy = rb->velocity().y + g;
      rb->SetVelocity(glm::vec3(3.0f * std::sin(phase), vy, 1.5f * std::cos(phase)));
    }
  }

  void Step(int step) {
    Walk(step);
    world.PhysicsStep(kStep);
  }

  eng::Engine engine;
  eng::PhysicsWorld& world;
  std::vector<eng::Rigidbody*> bodies;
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
BENCHMARK(BM_PhysicsStep200WalkingCapsules)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OverlapBoxAmong200Bodies(benchmark::State& state) {
  Ring ring;
  const int mask = eng::LayerMask::GetMask("Enemy", "DestroyableObject");
  // A fist's hit box in front of a fighter in the middle of the crowd.
  const glm::vec3 centre = ring.bodies[110]->position() + glm::vec3(0.8f, 1.0f, 0.0f);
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
BENCHMARK(BM_OverlapBoxAmong200Bodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GroundCheckAmong200Bodies(benchmark::State& state) {
  Ring ring;
  const int mask = eng::LayerMask::GetMask("Environment");
  const glm::vec3 feet = ring.bodies[110]->position();
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::Physics::CheckCapsule(
        feet + glm::vec3(0.0f, 0.9f, 0.0f), feet + glm::vec3(0.0f, 0.3f, 0.0f), 0.4f, mask));
  }
}
BENCHMARK(BM_GroundCheckAmong200Bodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
