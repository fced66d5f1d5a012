/*
 * Plays a shared, read-only controller as a state machine private to this object. Binding happens
 * on first use: parameter defaults are copied and transitions are resolved into index runs over
 * flat arrays. A frame then moves the layers' playheads, fires clip events, takes at most one
 * transition per layer, runs queued state changes, and only then writes the pose and the root
 * motion. The counter busy_ ties this together: while it is above 0, requests from hooks and
 * events wait in pendingPlays_ and a swapped controller is not bound, so layers_ keeps its shape
 * during a pass.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
// Hooks that keep calling Play on each other are cut off after this many switches.
constexpr int kMaxChainedPlays = 16;
}  // namespace

void Animator::OnEnable() {
  if (AnimationSystem* system = AnimationSystem::Require(*this, "Animator", reportedNoSystem_)) {
    system->Add(this);
  }
}

void Animator::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

// --- parameters ---

void Animator::SetTrigger(std::string_view name) {
  // A trigger uses the bool slot. It stays set until a transition that tests it with If is taken,
  // ResetTrigger clears it, or another controller is bound.
  if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Bool)) v->b = value;
}

bool Animator::GetBool(std::string_view name) {
  Value* v = Parameter(name, AnimatorParameterType::Bool);
  return v && v->b;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Float)) v->f = value;
}

float Animator::GetFloat(std::string_view name) {
  Value* v = Parameter(name, AnimatorParameterType::Float);
  return v ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Int)) v->i = value;
}

int Animator::GetInteger(std::string_view name) {
  Value* v = Parameter(name, AnimatorParameterType::Int);
  return v ? v->i : 0;
}

bool Animator::HasParameter(std::string_view name) {
  return EnsureBound() && bound_->FindParameter(name) >= 0;
}

// The kind must match exactly: SetFloat on an Int parameter is reported and changes nothing. The
// pointer leads into values_, which Bind rebuilds, so callers use it at once and do not keep it.
Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
  if (!EnsureBound()) return nullptr;
  int index = bound_->FindParameter(name);
  if (index < 0 || values_[static_cast<std::size_t>(index)].type != type) {
    Report(fmt::format("{}: animator has no parameter {} of that kind", gameObject()->name, name));
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(index)];
}

// The message text is the key, so a problem that recurs every frame is logged once per animator.
// The list survives a change of controller.
void Animator::Report(std::string_view what) {
  if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
  reported_.emplace_back(what);
  Log::Warning(what);
}

// --- binding the controller ---

bool Animator::EnsureBound() {
  if (!controller) {
    Report(fmt::format("{}: animator has no controller", gameObject()->name));
    return false;
  }
  // A controller swapped from inside this animator's own update is taken up next time.
  if (controller.get() != bound_ && busy_ == 0) Bind();
  // While a swap waits, the old controller still answers. A null controller fails the check above
  // but leaves the bound state alone, so putting the same one back resumes where it stopped.
  return bound_ != nullptr;
}

void Animator::Bind() {
  // Shares ownership because bound_ and the source pointers in the transitions lead into the
  // controller, even after the public pointer is replaced.
  boundRef_ = controller;
  bound_ = controller.get();
  values_.clear();
  // Keeps the controller's order, so an index from FindParameter fits both lists. This must come
  // before Resolve, which reads the types stored here.
  for (const AnimatorParameter& p : bound_->parameters()) {
    values_.push_back(Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  layers_.clear();
  conditions_.clear();
  triggers_.clear();
  bindings_.clear();
  pendingPlays_.clear();
  for (const AnimatorLayer& layer : bound_->layers()) {
    LayerRuntime runtime;
    // A transition with neither conditions nor exit time would be ready at once, since an empty
    // condition list holds. Leaving it out here is what keeps it from being taken; the states' own
    // transitions below get the same test.
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
      if (t.to >= 0 && (!t.conditions.empty() || t.hasExitTime))
        runtime.anyState.push_back(Resolve(t));
    }
    for (const AnimatorState& state : layer.states) {
      StateRuntime s;
      for (const BehaviourFactory& make : state.behaviours) s.behaviours.push_back(make());
      for (const AnimatorTransition& t : state.transitions) {
        if (t.to >= 0 && (!t.conditions.empty() || t.hasExitTime))
          s.transitions.push_back(Resolve(t));
      }
      runtime.states.push_back(std::move(s));
    }
    layers_.push_back(std::move(runtime));
  }
  // Enter hooks may call Play while later layers have not started. With busy_ raised, those
  // requests queue until the loop is done, and no hook can set off a second Bind over layers_.
  ++busy_;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = bound_->layers()[i];
    // A layer without states keeps state -1, which the update and the pose pass skip.
    if (!layer.states.empty()) Switch(static_cast<int>(i), layer.defaultState, 0.0f, 0.0f);
  }
  RunPendingPlays();
  --busy_;
}

// Records where its runs start, then appends. With 5 conditions and 2 triggers already stored, a
// transition that tests one trigger with If and one float gets conditions 5 to 6 and trigger 2.
// Indices are used because both vectors still grow while binding.
Animator::Transition Animator::Resolve(const AnimatorTransition& source) {
  Transition t{&source, static_cast<std::uint32_t>(conditions_.size()), 0,
               static_cast<std::uint32_t>(triggers_.size()), 0};
  for (const AnimatorCondition& c : source.conditions) {
    int index = bound_->FindParameter(c.parameter);
    if (index < 0) {
      Report(fmt::format("{}: controller {} tests parameter {}, which is not there",
                         gameObject()->name, bound_->name(), c.parameter));
    } else if (c.mode == AnimatorConditionMode::If &&
               values_[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
      // Only If consumes a trigger; a transition that tests it with IfNot leaves it as it is.
      triggers_.push_back(index);
      ++t.triggerCount;
    }
    // A missing parameter is kept with index -1, which makes the condition fail. Dropping it would
    // let the transition through on its remaining conditions.
    conditions_.push_back(Condition{index, c.mode, c.threshold});
    ++t.conditionCount;
  }
  return t;
}

const AnimatorState& Animator::StateData(int layer, int state) const {
  return bound_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

AnimatorStateInfo Animator::Info(int layer) const {
  const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0) return {};
  const AnimatorState& s = StateData(layer, l.state);
  AnimatorStateInfo info;
  info.name = s.name;
  info.layerName = bound_->layers()[static_cast<std::size_t>(layer)].name;
  info.length = s.length();
  // Not wrapped: 5 s into a state of 2 s gives 2.5, looping or not. The length is never 0, because
  // length() falls back to 1.
  info.normalizedTime = static_cast<float>(l.time / info.length);
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!EnsureBound() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return Info(layer);
}

bool Animator::IsInTransition(int layer) {
  if (!EnsureBound() || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  // The layer already counts as being in the new state during a fade; the remaining snapshots are
  // what marks it.
  return !layers_[static_cast<std::size_t>(layer)].fadeFrom.empty();
}

int Animator::layerCount() {
  return EnsureBound() ? static_cast<int>(layers_.size()) : 0;
}

// --- jumping to a state ---

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Request(state, layer, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
  // A duration of 0 or less ends up as a plain cut, like Play from the start.
  Request(state, layer, 0.0f, std::max(0.0f, duration));
}

void Animator::Request(std::string_view state, int layer, float normalizedTime, float fade) {
  if (!EnsureBound()) return;
  int index = -1;
  if (layer < 0) {
    // The loop counts in the parameter itself, so after the break it names the layer that has the
    // state.
    for (layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
      index = bound_->FindState(state, layer);
      if (index >= 0) break;
    }
  } else {
    index = bound_->FindState(state, layer);
  }
  if (index < 0) {
    Report(fmt::format("{}: animator has no state {}", gameObject()->name, state));
    return;
  }
  pendingPlays_.push_back(PendingPlay{layer, index, std::max(0.0f, normalizedTime), fade});
  // Inside a pass the request stays queued for the RunPendingPlays call of that pass. Its indices
  // remain right because Bind cannot run while busy_ is raised.
  if (busy_ > 0) return;
  ++busy_;
  RunPendingPlays();
  --busy_;
}

// Handles requests first in, first out, including those that hooks add while it runs.
void Animator::RunPendingPlays() {
  int switches = 0;
  while (!pendingPlays_.empty()) {
    // Sixteen switches go through; if a seventeenth is waiting, it and the rest of the queue are
    // dropped.
    if (++switches > kMaxChainedPlays) {
      Report(fmt::format("{}: animator states keep switching each other; stopped",
                         gameObject()->name));
      pendingPlays_.clear();
      return;
    }
    // Copied out and erased before the switch, since a hook called by Switch may append to this
    // vector and move its elements.
    PendingPlay p = pendingPlays_.front();
    pendingPlays_.erase(pendingPlays_.begin());
    Switch(p.layer, p.state, p.normalizedTime, p.fade);
  }
}

// Moves a layer into a state and calls the hooks, old state first. Switching to the current state
// restarts it and runs both its exit and enter hooks.
void Animator::Switch(int layer, int state, float normalizedTime, float fade) {
  ++busy_;
  LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  const int old = l.state;
  // Must be read before state and time change, so the exit hook is told how far the old state got.
  AnimatorStateInfo oldInfo = old >= 0 ? Info(layer) : AnimatorStateInfo{};
  // No binding means a cut: either no fade was asked for or the target has no clip to fade into. A
  // fade still under way is then dropped.
  ClipBinding* binding = fade > 0.0f ? Binding(layer, state) : nullptr;
  if (binding) {
    StartFade(layer, binding, fade);
  } else {
    l.fadeFrom.clear();
  }
  l.state = state;
  // Starting at 0.25 in a 4 s state puts the playhead at 1 s. State and time are set before any
  // hook runs, so a hook that asks the animator already sees the new state.
  l.time = static_cast<double>(normalizedTime) * StateData(layer, state).length();
  if (old >= 0) {
    for (auto& b : l.states[static_cast<std::size_t>(old)].behaviours) {
      b->OnStateExit(*this, oldInfo, layer);
    }
  }
  AnimatorStateInfo info = Info(layer);
  for (auto& b : l.states[static_cast<std::size_t>(state)].behaviours) {
    b->OnStateEnter(*this, info, layer);
  }
  --busy_;
}

// --- one frame ---

void Animator::Prefetch() const {
  PrefetchAll(layers_);
  PrefetchAll(values_);
  PrefetchAll(conditions_);
  PrefetchAll(bindings_);
}

void Animator::Advance(float dt) {
  if (!EnsureBound()) return;
  const float step = std::max(0.0f, dt * speed);
  glm::vec3 clipDelta(0.0f);
  ++busy_;
  bool alive = true;
  for (std::size_t i = 0; i < layers_.size() && alive; ++i) {
    // Only the first layer contributes root motion; the others pass null.
    alive = UpdateLayer(static_cast<int>(i), step, i == 0 ? &clipDelta : nullptr);
  }
  // Runs before the pose is written, so a state requested by an event or hook shows in this same
  // frame.
  if (alive) RunPendingPlays();
  // Lowered before the move handlers run, so a Play from OnAnimatorMove switches at once and its
  // pose follows next frame.
  --busy_;
  // An event or hook has switched this animator off: requests are dropped, the pose stays, and
  // deltaPosition_ keeps its last value.
  if (!alive || !isActiveAndEnabled()) {
    pendingPlays_.clear();
    return;
  }
  ApplyPose(step);
  ApplyRootMotion(clipDelta);
}

bool Animator::UpdateLayer(int layer, float dt, glm::vec3* clipDelta) {
  LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0) return true;
  const AnimatorState& state = StateData(layer, l.state);
  const double from = l.time;
  // The playhead grows without wrapping, and the exit time test relies on that. A step of 0.1 s at
  // state speed 2 adds 0.2 s.
  l.time = from + static_cast<double>(dt) * std::max(0.0f, state.speed);
  if (state.clip) {
    // Taken before any transition, so the movement belongs to the state that played during this
    // step.
    if (clipDelta) *clipDelta += state.clip->RootDelta(from, l.time);
    if (!FireEvents(*state.clip, from, l.time)) return false;
  }
  if (const Transition* t = ChooseTransition(layer, from)) {
    // Cleared before Switch, so a trigger that a hook sets again survives. Layers share the
    // values: a trigger consumed here is no longer set for the layers after this one.
    for (std::uint32_t i = 0; i < t->triggerCount; ++i) {
      values_[static_cast<std::size_t>(triggers_[t->firstTrigger + i])].b = false;
    }
    Switch(layer, t->source->to, 0.0f, t->source->duration);
  }
  return isActiveAndEnabled();
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
  dueEvents_.clear();
  clip.CollectEvents(from, to, dueEvents_);
  for (const AnimationEvent* e : dueEvents_) {
    gameObject()->SendMessage(e->function, e->arg);
    // A handler may disable the animator; the events still due are then skipped and the whole
    // frame ends.
    if (!isActiveAndEnabled()) return false;
  }
  return true;
}

// The first ready transition wins, in the order they were added, with those from any state ahead
// of the state's own.
const Animator::Transition* Animator::ChooseTransition(int layer, double previousTime) {
  const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& state = StateData(layer, l.state);
  auto ready = [&](const Transition& t) {
    const AnimatorTransition& s = *t.source;
    return ConditionsHold(t) && (!s.hasExitTime || ExitTimeReached(s, state, previousTime, l.time));
  };
  for (const Transition& t : l.anyState) {
    if (t.source->to == l.state && !t.source->canTransitionToSelf) continue;
    if (ready(t)) return &t;
  }
  for (const Transition& t : l.states[static_cast<std::size_t>(l.state)].transitions) {
    if (ready(t)) return &t;
  }
  return nullptr;
}

bool Animator::ConditionsHold(const Transition& t) const {
  for (std::uint32_t i = 0; i < t.conditionCount; ++i) {
    const Condition& c = conditions_[t.firstCondition + i];
    if (c.parameter < 0) return false;
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    // The mode must fit the kind of value. IfNot on a float fails instead of counting as true, and
    // so does Greater on a bool.
    const bool isFlag =
        v.type == AnimatorParameterType::Bool || v.type == AnimatorParameterType::Trigger;
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = isFlag && v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = isFlag && !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = !isFlag && number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = !isFlag && number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = !isFlag && number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = !isFlag && number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s,
                               double previousTime, double time) const {
  const double length = s.length();
  const double before = previousTime / length;
  const double now = time / length;
  const double exit = t.exitTime;
  // Here the total time counts: an exit of 2.5 on a looping state is reached after two and a half
  // cycles.
  if (!s.loop || exit >= 1.0) return now >= exit;
  // A looping state offers the exit once per cycle, from its exit point to the cycle's end.
  return now - std::floor(now) >= exit || std::floor(now - exit) > std::floor(before - exit);
}

// --- pose and root motion ---

ClipBinding* Animator::Binding(int layer, int state) {
  const AnimatorState& s = StateData(layer, state);
  if (!s.clip) return nullptr;
  StateRuntime& runtime =
      layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  // The remembered index may be stale, as Rebind and BindProperty empty bindings_ without
  // resetting it. Hence the check of both range and clip.
  if (runtime.binding >= 0 && runtime.binding < static_cast<int>(bindings_.size()) &&
      bindings_[static_cast<std::size_t>(runtime.binding)]->clip() == s.clip.get()) {
    return bindings_[static_cast<std::size_t>(runtime.binding)].get();
  }
  // States that use the same clip share one binding.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i]->clip() == s.clip.get()) {
      runtime.binding = static_cast<int>(i);
      return bindings_[i].get();
    }
  }
  bindings_.push_back(std::make_unique<ClipBinding>(s.clip, *gameObject(), setters_));
  runtime.binding = static_cast<int>(bindings_.size()) - 1;
  return bindings_.back().get();
}

// Remembers the current pose of just the joints the new clip drives. A fade begun during another
// fade therefore starts from the blended pose on the joints.
void Animator::StartFade(int layer, ClipBinding* binding, float duration) {
  LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  l.fadeFrom.clear();
  for (const ClipBinding::JointTarget& target : binding->joints()) {
    SceneObject* object = target.object.get();
    if (!object) continue;
    const Transform& t = object->transform();
    l.fadeFrom.push_back(Snapshot{target.object, t.localRotation(), t.localPosition(),
                                  !target.track->positions.empty()});
  }
  l.fadeDuration = duration;
  l.fadeElapsed = 0.0f;
}

void Animator::ApplyPose(float dt) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerRuntime& l = layers_[i];
    if (l.state < 0) continue;
    // The first layer is the base and its weight is ignored. Later layers go on top in order, so
    // the order of this loop matters.
    const float weight = i == 0 ? 1.0f : bound_->layers()[i].weight;
    ClipBinding* binding = weight > 0.0f ? Binding(static_cast<int>(i), l.state) : nullptr;
    if (!binding) continue;
    binding->Apply(binding->clip()->WrapTime(l.time), weight);
    // Must follow Apply, because it blends from the snapshots towards the pose just written.
    if (!l.fadeFrom.empty()) FinishFade(l, dt);
  }
}

void Animator::FinishFade(LayerRuntime& l, float dt) {
  // Counts time scaled by the animator's speed but not by the state's: at speed 2, a fade of 0.5 s
  // is over in 0.25 s.
  l.fadeElapsed += dt;
  // 0.1 s into a fade of 0.4 s gives 0.25, a quarter of the new pose and three quarters of the
  // old.
  const float w = l.fadeDuration > 0.0f ? std::min(1.0f, l.fadeElapsed / l.fadeDuration) : 1.0f;
  if (w >= 1.0f) {
    l.fadeFrom.clear();
    return;
  }
  for (const Snapshot& s : l.fadeFrom) {
    SceneObject* object = s.object.get();
    if (!object) continue;
    Transform& t = object->transform();
    t.SetLocalRotation(glm::slerp(s.rotation, t.localRotation(), w));
    if (s.blendPosition) t.SetLocalPosition(glm::mix(s.position, t.localPosition(), w));
  }
}

void Animator::ApplyRootMotion(const glm::vec3& clipDelta) {
  Transform& t = transform();
  // Set before the handlers run, since they read it. A clip movement of (0, 0, 1) at scale 2 on an
  // object turned 90 degrees about Y becomes (2, 0, 0).
  deltaPosition_ = t.rotation() * (clipDelta * t.lossyScale());
  if (!applyRootMotion) return;
  if (CallMoveHandlers()) return;
  if (deltaPosition_ != glm::vec3(0.0f)) t.SetPosition(t.position() + deltaPosition_);
}

bool Animator::CallMoveHandlers() {
  FindMoveHandlers();
  bool called = false;
  for (Component* c : moveHandlers_) {
    // An earlier handler in this loop may have destroyed a later component.
    if (!c->destroyed() && c->CallOperation(kMoveHandler)) called = true;
  }
  return called;
}

void Animator::FindMoveHandlers() {
  const auto& components = gameObject()->components();
  // Compares addresses, order and count. The remembered pointers are only compared here, never
  // followed, so they may outlive their components.
  const bool unchanged = std::equal(
      components.begin(), components.end(), handlersFoundIn_.begin(), handlersFoundIn_.end(),
      [](const auto& component, const Component* seen) { return component.get() == seen; });
  if (unchanged) return;
  handlersFoundIn_.clear();
  moveHandlers_.clear();
  for (const auto& c : components) {
    handlersFoundIn_.push_back(c.get());
    if (c->HasOperation(kMoveHandler)) moveHandlers_.push_back(c.get());
  }
}

void Animator::BindProperty(std::string name, FloatSetter setter) {
  for (auto& entry : setters_) {
    if (entry.first == name) {
      entry.second = std::move(setter);
      // Existing bindings were made with the old setters; they are built again when next needed.
      bindings_.clear();
      return;
    }
  }
  setters_.emplace_back(std::move(name), std::move(setter));
  bindings_.clear();
}

}  // namespace eng
