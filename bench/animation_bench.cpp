// Figures for the animation module: one animator update of a fighter's
// skeleton (target: at most 5 us), with and without a state change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace {

// Counts what reaches it by name: the clips' "Step" events and the "Ready" message from
// NotifyOnExit. The strings given to Expose must match those names.
class Footsteps : public eng::Component {
 public:
  Footsteps() {
    Expose("Step", &Footsteps::Step);
    Expose("Ready", &Footsteps::Ready);
  }
  void Step() { ++steps; }
  void Ready() { ++readies; }
  int steps = 0;
  int readies = 0;
};

// Sends "Ready" to the animator's object when its state is left. Only Punch1 and Hit1 carry it, so
// the count of readies is the count of punches and hits that ended.
class NotifyOnExit : public eng::StateMachineBehaviour {
 public:
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) override {
    animator.gameObject()->SendMessage("Ready");
  }
};

// Every joint keyed five times, the pelvis also moved, a root track and two events.
std::shared_ptr<eng::AnimationClip> FullBodyClip(const char* name, float length, bool loop,
                                                 float swing) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
  for (const auto& joint : eng::Skeleton::HumanoidLayout()) {
    for (int k = 0; k <= 4; ++k) {
      // Five keys spread evenly from start to end: a length of 1.2 puts them at 0, 0.3, 0.6, 0.9
      // and 1.2.
      float t = length * static_cast<float>(k) / 4.0f;
      // The sign alternates from -swing at k = 0 and is back at -swing at k = 4, so a looping clip
      // joins without a jump.
      float angle = swing * ((k % 2) ? 1.0f : -1.0f);
      clip->RotationEuler(joint.name, t, glm::vec3(angle, angle * 0.5f, angle * 0.25f));
    }
  }
  clip->Position(eng::Skeleton::kPelvis, 0.0f, glm::vec3(0, 0.95f, 0))
      .Position(eng::Skeleton::kPelvis, length * 0.5f, glm::vec3(0, 0.9f, 0))
      .Position(eng::Skeleton::kPelvis, length, glm::vec3(0, 0.95f, 0));
  // The root moves one unit along z per pass, whatever the length: the 0.8 s walk travels at 1.25
  // units a second.
  clip->RootMotion(0.0f, glm::vec3(0)).RootMotion(length, glm::vec3(0, 0, 1));
  clip->Event(length * 0.25f, "Step").Event(length * 0.75f, "Step");
  return clip;
}

std::shared_ptr<eng::AnimatorController> FighterController() {
  auto c = std::make_shared<eng::AnimatorController>("fighter");
  c->AddFloat("MovementSpeed");
  c->AddBool("isGrounded", true);
  c->AddTrigger("Punch1");
  c->AddTrigger("Hit1");
  c->AddTrigger("Idle");
  c->AddState("Idle", FullBodyClip("idle", 1.2f, true, 5.0f));
  c->AddState("Walk", FullBodyClip("walk", 0.8f, true, 30.0f));
  c->AddState("Punch1", FullBodyClip("punch", 0.5f, false, 60.0f)).AddBehaviour<NotifyOnExit>();
  c->AddState("Hit1", FullBodyClip("hit", 0.4f, false, 20.0f)).AddBehaviour<NotifyOnExit>();
  c->AddTransition("Idle", "Walk").Greater("MovementSpeed", 0.1f);
  c->AddTransition("Walk", "Idle").Less("MovementSpeed", 0.1f);
  // Punch1 can be entered only from Idle or Walk, while the Hit1 trigger works from any state. A
  // punch after a hit therefore needs a return to Idle first.
  c->AddTransition("Idle", "Punch1").If("Punch1");
  c->AddTransition("Walk", "Punch1").If("Punch1");
  c->AddTransition("Punch1", "Idle").ExitTime(1.0f);
  c->AddTransition("Hit1", "Idle").ExitTime(1.0f);
  c->AddAnyStateTransition("Hit1").If("Hit1");
  // ToSelf(false) keeps the trigger from restarting Idle when it is already the current state.
  c->AddAnyStateTransition("Idle").If("Idle").ToSelf(false);
  return c;
}

struct Fighter {
  eng::Animator* animator;
  eng::Skeleton* skeleton;
};

// Callers create the Engine and add the AnimationSystem before this. Each fighter gets a
// controller and clips of its own, so nothing is shared between them, and the first Advance keeps
// the binding out of the timed loops.
Fighter MakeFighter() {
  eng::SceneObject* model = eng::CreateObject("Model");
  model->AddComponent<Footsteps>();
  auto* skeleton = model->AddComponent<eng::Skeleton>();
  auto* animator = model->AddComponent<eng::Animator>();
  animator->controller = FighterController();
  animator->applyRootMotion = true;
  animator->Advance(1.0f / 60.0f);  // binds the controller and the joints
  return {animator, skeleton};
}

void BM_AnimatorUpdateSkeleton(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  engine.AddSystem<eng::AnimationSystem>();
  Fighter f = MakeFighter();
  // 3.0 is above the 0.1 threshold, so the way from Idle to Walk is open and the way back is
  // closed: the loop settles into plain walking updates.
  f.animator->SetFloat("MovementSpeed", 3.0f);
  for (auto _ : state) f.animator->Advance(1.0f / 60.0f);
  state.counters["joints"] = static_cast<double>(f.skeleton->jointCount());
}
BENCHMARK(BM_AnimatorUpdateSkeleton);

// Every update starts a punch or a hit: exit hooks, enter hooks and trigger use each time.
void BM_AnimatorUpdateWithStateChange(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  engine.AddSystem<eng::AnimationSystem>();
  Fighter f = MakeFighter();
  bool punch = true;
  for (auto _ : state) {
    f.animator->SetTrigger(punch ? "Punch1" : "Hit1");
    f.animator->Advance(1.0f / 60.0f);
    // Ends the punch or hit after a single step of 1/60 s, long before the exit time of its 0.5 s
    // or 0.4 s clip, so that the next iteration starts from Idle.
    f.animator->SetTrigger("Idle");
    f.animator->Advance(1.0f / 60.0f);
    punch = !punch;
  }
  // Two Advance calls per iteration, so the item rate counts single animator updates.
  state.SetItemsProcessed(state.iterations() * 2);
  // Each punch or hit is left once: one "Ready" per iteration shows the hooks ran.
  auto* steps = f.animator->GetComponent<Footsteps>();
  // Should come out at 1; a lower figure means that some state changes did not happen.
  state.counters["readiesPerIteration"] =
      static_cast<double>(steps->readies) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatorUpdateWithStateChange);

// A crowded fight: the animation step of a frame with 20 fighters walking.
void BM_AnimateTwentyFighters(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  auto& system = engine.AddSystem<eng::AnimationSystem>();
  for (int i = 0; i < 20; ++i) MakeFighter().animator->SetFloat("MovementSpeed", 3.0f);
  // One call steps all the fighters, so the reported time is for twenty; divide by 20 to compare
  // it with the single update.
  for (auto _ : state) system.Animate(1.0f / 60.0f);
}
BENCHMARK(BM_AnimateTwentyFighters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
