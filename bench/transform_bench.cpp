// Figures for transforms in a frame: 1,000 objects in 250 jointed figures
// (root, spine, arm, hand), each Update reading the position of its figure's
// hand, three joints down; once with the figures standing still and once with
// every root moving each frame, as walking fighters do.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

constexpr int kFigures = 250;
constexpr float kFrame = 1.0f / 60.0f;

struct ReadsHand : eng::Component {
  void Update() override { sum += hand->position(); }
  eng::Transform* hand = nullptr;
  static inline glm::vec3 sum{0.0f};
};

// On the root: walks the figure before its joints read (it updates first).
struct Walks : ReadsHand {
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.001f, 0.0f, 0.0f));
    ReadsHand::Update();
  }
};

template <class RootReader>
void BuildFigures(eng::Scene& scene) {
  for (int i = 0; i < kFigures; ++i) {
    eng::SceneObject* root = scene.CreateObject("Figure " + std::to_string(i));
    root->transform().SetLocalPosition(glm::vec3(static_cast<float>(i % 25), 0.0f, i / 25));
    eng::SceneObject* spine = scene.CreateObject("Spine", &root->transform());
    spine->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    eng::SceneObject* arm = scene.CreateObject("Arm", &spine->transform());
    arm->transform().SetLocalPosition(glm::vec3(0.3f, 0.4f, 0.0f));
    arm->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 30.0f));
    eng::SceneObject* hand = scene.CreateObject("Hand", &arm->transform());
    hand->transform().SetLocalPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    root->AddComponent<RootReader>()->hand = &hand->transform();
    for (eng::SceneObject* joint : {spine, arm, hand}) {
      joint->AddComponent<ReadsHand>()->hand = &hand->transform();
    }
  }
}

template <class RootReader>
void FrameCase(benchmark::State& state, const char* name) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneManager::Register(name, [](eng::Scene& s) { BuildFigures<RootReader>(s); });
  engine.LoadSceneNow(name);
  engine.Frame(kFrame);
  for (auto _ : state) engine.Frame(kFrame);
  benchmark::DoNotOptimize(ReadsHand::sum);
}

void BM_FrameOf1000ObjectsReadingNestedPositions(benchmark::State& state) {
  FrameCase<ReadsHand>(state, "Still figures");
}
BENCHMARK(BM_FrameOf1000ObjectsReadingNestedPositions)->Unit(benchmark::kMicrosecond);

void BM_FrameOf1000ObjectsReadingNestedPositionsWhileWalking(benchmark::State& state) {
  FrameCase<Walks>(state, "Walking figures");
}
BENCHMARK(BM_FrameOf1000ObjectsReadingNestedPositionsWhileWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
