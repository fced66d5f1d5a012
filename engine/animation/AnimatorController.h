#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If,        // trigger set, or bool true
  IfNot,     // bool false
  Greater,   // float or int above the threshold
  Less,      // float or int below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int different from it
};

struct AnimatorCondition {
  AnimatorConditionMode mode;
  std::string parameter;
  float threshold = 0.0f;
};

// A way out of a state (or out of any state). It is taken when all its
// conditions hold and, if it has one, the exit time has been reached; one
// with neither conditions nor exit time is never taken.
struct AnimatorTransition {
  int to = -1;  // state index in the layer; -1 when the target was not found
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;            // normalised time of the source state
  float duration = 0.0f;            // seconds over which the pose fades into the new state
  bool canTransitionToSelf = true;  // only for transitions from any state

  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& NotEqual(std::string parameter, int value);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& ToSelf(bool allowed);
};

using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state lasting 1 s
  float speed = 1.0f;
  bool loop = false;  // taken from the clip when the state is added
  std::vector<BehaviourFactory> behaviours;
  std::deque<AnimatorTransition> transitions;

  float length() const { return clip && clip->length > 0.0f ? clip->length : 1.0f; }

  // Each animator gets a T made from copies of `args`.
  template <class T, class... Args>
  AnimatorState& AddBehaviour(Args... args) {
    behaviours.push_back([=]() { return std::make_unique<T>(args...); });
    return *this;
  }
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;  // layers above the first blend over it by this much
  std::deque<AnimatorState> states;
  std::deque<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;
};

// The shared description of a state machine: parameters, layers, states and
// transitions. Build it completely before animators use it. References it
// hands out stay valid while it lives.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "");

  const std::string& name() const { return name_; }

  void AddTrigger(std::string name);
  void AddBool(std::string name, bool defaultValue = false);
  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddInteger(std::string name, int defaultValue = 0);

  // The first layer ("Base Layer") exists from the start.
  int AddLayer(std::string name, float weight = 1.0f);
  // The first state of a layer is its default.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                          int layer = 0);
  void SetDefaultState(std::string_view name, int layer = 0);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to, int layer = 0);
  AnimatorTransition& AddAnyStateTransition(std::string_view to, int layer = 0);

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name, int layer = 0) const;
  AnimatorState* state(std::string_view name, int layer = 0);
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorLayer>& layers() const { return layers_; }

 private:
  void AddParameter(AnimatorParameter parameter);
  AnimatorLayer* Layer(int index);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorLayer> layers_;
  AnimatorTransition discarded_;  // handed out when a transition cannot be made
};

}  // namespace eng
