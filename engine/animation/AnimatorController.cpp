/*
 * Builds the description that animators run: parameters, layers, states and transitions. Names are
 * turned into indices as things are added, so states must exist before a transition or default
 * refers to them. Layers, states and transitions sit in deques that only grow at the end, which
 * keeps the references handed out valid. A call that cannot find its state logs an error, and the
 * transition calls then return a spare object so that chained calls still work.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng {

// Adds to the list and returns the same transition, so calls can be chained. Conditions combine as
// "and"; for "or", add a second transition to the same state.
AnimatorTransition& AnimatorTransition::If(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::If, std::move(parameter), 0.0f});
  return *this;
}

// On a trigger this holds while it is not set, and taking the transition does not consume it.
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter), 0.0f});
  return *this;
}

// Strict, like Less: a value of exactly 0.5 does not pass a threshold of 0.5.
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Greater, std::move(parameter), threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Less, std::move(parameter), threshold});
  return *this;
}

// The value is stored as a float, and the animator converts the parameter the same way before
// comparing. Whole numbers up to 16,777,216 are exact.
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
  conditions.push_back(
      {AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
  return *this;
}

AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
  conditions.push_back(
      {AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
  return *this;
}

// A fraction of the source state's length: 0.75 on a 2 s state means 1.5 s. Without this call the
// default exitTime is ignored, because hasExitTime stays false.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = seconds;
  return *this;
}

// Passing false keeps a transition from any state from restarting its own target in every frame
// while, say, a bool stays true.
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

// With one layer present from the start, AddState has a layer to fall back on.
AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
  layers_.push_back(AnimatorLayer{"Base Layer", 1.0f, {}, {}, 0});
}

// The first definition wins with its kind and default: AddBool followed by AddFloat under the same
// name leaves a bool.
void AnimatorController::AddParameter(AnimatorParameter parameter) {
  if (FindParameter(parameter.name) >= 0) {
    Log::Warning(fmt::format("animator controller {}: parameter {} is already there", name_,
                             parameter.name));
    return;
  }
  parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddTrigger(std::string name) {
  AddParameter({std::move(name), AnimatorParameterType::Trigger});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  AddParameter({std::move(name), AnimatorParameterType::Bool, 0.0f, 0, defaultValue});
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  AddParameter({std::move(name), AnimatorParameterType::Float, defaultValue});
}

void AnimatorController::AddInteger(std::string name, int defaultValue) {
  AddParameter({std::move(name), AnimatorParameterType::Int, 0.0f, defaultValue});
}

// The result is the index to pass as `layer` in the other calls.
int AnimatorController::AddLayer(std::string name, float weight) {
  layers_.push_back(AnimatorLayer{std::move(name), weight, {}, {}, 0});
  return static_cast<int>(layers_.size()) - 1;
}

AnimatorLayer* AnimatorController::Layer(int index) {
  if (index < 0 || index >= static_cast<int>(layers_.size())) {
    Log::Error(fmt::format("animator controller {}: there is no layer {}", name_, index));
    return nullptr;
  }
  return &layers_[static_cast<std::size_t>(index)];
}

// An unknown layer is logged and the state goes into the first layer, so there is a real state to
// return. Names are not checked for duplicates; FindState finds the one added first.
AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip, int layer) {
  AnimatorLayer* l = Layer(layer);
  if (!l) l = &layers_.front();
  // Read before the next line moves the clip away.
  bool loop = clip && clip->loop;
  l->states.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f, loop, {}, {}});
  return l->states.back();
}

void AnimatorController::SetDefaultState(std::string_view name, int layer) {
  int index = FindState(name, layer);
  // Also covers an unknown layer, so the index below is in range.
  if (index < 0) {
    Log::Error(fmt::format("animator controller {}: no state {} to start in", name_, name));
    return;
  }
  layers_[static_cast<std::size_t>(layer)].defaultState = index;
}

// Transitions are tested in the order they are added, so add the more important ones first.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      int layer) {
  int source = FindState(from, layer);
  int target = FindState(to, layer);
  if (source < 0 || target < 0) {
    Log::Error(fmt::format("animator controller {}: no transition {} -> {}, state missing", name_,
                           from, to));
    // Reset on each failure, so settings chained onto an earlier one do not pile up. It belongs to
    // no state and is never taken.
    discarded_ = AnimatorTransition{};
    return discarded_;
  }
  auto& transitions = layers_[static_cast<std::size_t>(layer)].states[source].transitions;
  transitions.push_back(AnimatorTransition{});
  transitions.back().to = target;
  return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to, int layer) {
  int target = FindState(to, layer);
  if (target < 0) {
    Log::Error(fmt::format("animator controller {}: no transition to missing state {}", name_, to));
    discarded_ = AnimatorTransition{};
    return discarded_;
  }
  auto& transitions = layers_[static_cast<std::size_t>(layer)].anyStateTransitions;
  transitions.push_back(AnimatorTransition{});
  transitions.back().to = target;
  return transitions.back();
}

// Animators use this position for their own values too, so the order must not change once one is
// bound.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// An unknown layer gives -1 just like an unknown name, and callers rely on that instead of
// checking the layer themselves.
int AnimatorController::FindState(std::string_view name, int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AnimatorState* AnimatorController::state(std::string_view name, int layer) {
  int index = FindState(name, layer);
  if (index < 0) return nullptr;
  return &layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
}

}  // namespace eng
