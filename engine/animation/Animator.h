#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipBinding.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace eng {

// Plays an AnimatorController on this object and the joints below it. Each
// frame (after routines): clip events call the named operations of this
// object, state exit and enter hooks run, the pose is written, and with
// applyRootMotion the clip's root track moves this object — or, when one of
// its components exposes "OnAnimatorMove", that operation is called instead
// and reads deltaPosition(). Those components are looked for again whenever
// the object's component list changes.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  bool applyRootMotion = false;
  float speed = 1.0f;  // below 0 counts as 0

  void OnEnable() override;
  void OnDisable() override;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  bool HasParameter(std::string_view name);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
  // True while the pose still fades from the previous state.
  bool IsInTransition(int layer = 0);
  int layerCount();
  // Jumps to the state (layer -1: the first layer that has it). Called from
  // an event or a hook of this animator, it takes effect once that pass ends.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  void CrossFade(std::string_view state, float duration, int layer = -1);

  // World-space movement of the root track over the last frame, applied or not.
  glm::vec3 deltaPosition() const { return deltaPosition_; }

  // Extra float properties its clips may animate (see ClipBinding).
  void BindProperty(std::string name, FloatSetter setter);
  // Finds the joints again (after the hierarchy below changed).
  void Rebind() { bindings_.clear(); }

  template <class T>
  T* GetBehaviour(std::string_view state, int layer = 0);

  // One frame of `dt` seconds; the AnimationSystem calls it.
  void Advance(float dt);
  // Asks for the memory Advance reads first, ahead of the call.
  void Prefetch() const;

 private:
  struct Value {
    AnimatorParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  // Its conditions and the triggers it consumes when taken are runs of
  // conditions_ and triggers_: a frame tests a dozen ways out per animator,
  // and one block read beats a dozen small ones.
  struct Transition {
    const AnimatorTransition* source;
    std::uint32_t firstCondition;
    std::uint32_t conditionCount;
    std::uint32_t firstTrigger;
    std::uint32_t triggerCount;
  };
  struct StateRuntime {
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    std::vector<Transition> transitions;
    int binding = -1;
  };
  struct Snapshot {
    Ref<SceneObject> object;
    glm::quat rotation;
    glm::vec3 position;
    bool blendPosition;
  };
  struct LayerRuntime {
    int state = -1;
    double time = 0.0;  // playhead in seconds, past the length once played through
    std::vector<StateRuntime> states;
    std::vector<Transition> anyState;
    std::vector<Snapshot> fadeFrom;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
  };
  struct PendingPlay {
    int layer;
    int state;
    float normalizedTime;
    float fade;
  };

  bool EnsureBound();
  void Bind();
  Transition Resolve(const AnimatorTransition& source);
  Value* Parameter(std::string_view name, AnimatorParameterType type);
  void Report(std::string_view what);
  const AnimatorState& StateData(int layer, int state) const;
  AnimatorStateInfo Info(int layer) const;

  bool UpdateLayer(int layer, float dt, glm::vec3* clipDelta);
  bool FireEvents(const AnimationClip& clip, double from, double to);
  const Transition* ChooseTransition(int layer, double previousTime);
  bool ConditionsHold(const Transition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, double previousTime,
                       double time) const;
  void Switch(int layer, int state, float normalizedTime, float fade);
  void Request(std::string_view state, int layer, float normalizedTime, float fade);
  void RunPendingPlays();
  void ApplyPose(float dt);
  ClipBinding* Binding(int layer, int state);
  void StartFade(int layer, ClipBinding* binding, float duration);
  void FinishFade(LayerRuntime& layer, float dt);
  void ApplyRootMotion(const glm::vec3& clipDelta);
  // Calls "OnAnimatorMove" on the components that expose it; false if none did.
  bool CallMoveHandlers();
  // Looks for those components again only when the object's components changed.
  void FindMoveHandlers();

  static constexpr std::string_view kMoveHandler = "OnAnimatorMove";

  const AnimatorController* bound_ = nullptr;
  std::shared_ptr<const AnimatorController> boundRef_;
  std::vector<Value> values_;
  std::vector<Condition> conditions_;
  std::vector<int> triggers_;
  std::vector<LayerRuntime> layers_;
  std::vector<std::unique_ptr<ClipBinding>> bindings_;
  PropertySetters setters_;
  std::vector<const AnimationEvent*> dueEvents_;
  std::vector<PendingPlay> pendingPlays_;
  std::vector<std::string> reported_;
  glm::vec3 deltaPosition_{0.0f};
  std::vector<Component*> moveHandlers_;
  std::vector<const Component*> handlersFoundIn_;  // the component list they were found in
  int busy_ = 0;                                   // inside an update or a state change: Play waits
  bool reportedNoSystem_ = false;
};

template <class T>
T* Animator::GetBehaviour(std::string_view state, int layer) {
  if (!EnsureBound() || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  int index = bound_->FindState(state, layer);
  if (index < 0) return nullptr;
  for (auto& b : layers_[layer].states[index].behaviours) {
    if (T* t = dynamic_cast<T*>(b.get())) return t;
  }
  return nullptr;
}

}  // namespace eng
