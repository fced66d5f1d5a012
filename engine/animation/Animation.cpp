/*
 * Keeps a list of named clip states and moves the playhead of those that are playing. Switching
 * the component on registers it with the AnimationSystem, which then calls Advance each frame;
 * switching it off takes it out again. Each step applies the clip's values through a binding made
 * on first use, and only then sends the events the playhead passed. Those events may call back
 * into this component, which shapes the order of the steps in AdvanceState.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

void Animation::Start() {
  if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
  if (AnimationSystem* system = AnimationSystem::Require(*this, "Animation", reportedNoSystem_)) {
    system->Add(this);
  }
  // Start covers the first time; later switch-ons replay the default clip.
  if (started() && playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> newClip, std::string name) {
  if (!newClip) {
    Log::Error(fmt::format("{}: Animation.AddClip without a clip", gameObject()->name));
    return;
  }
  if (name.empty()) name = newClip->name;
  // Replacing a clip keeps the state's speed and playing flag, so a playing state carries on with
  // the new clip from time zero. The binding was made for the old clip and has to go.
  if (State* existing = state(name)) {
    existing->clip = std::move(newClip);
    existing->binding.reset();
    existing->time = 0.0;
    return;
  }
  // States are held by pointer so their addresses survive growth of the list, even when an event
  // adds a clip while AdvanceState holds a reference to one.
  auto s = std::make_unique<State>();
  s->name = std::move(name);
  s->clip = std::move(newClip);
  states_.push_back(std::move(s));
}

bool Animation::Play() {
  if (!clip) {
    Log::Error(fmt::format("{}: Animation has no default clip to play", gameObject()->name));
    return false;
  }
  if (!state(clip->name)) AddClip(clip);
  return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  State* s = state(name);
  if (!s) {
    Log::Error(fmt::format("{}: Animation has no clip {}", gameObject()->name, name));
    return false;
  }
  s->time = 0.0;
  s->playing = true;
  // Shows the first pose at once instead of leaving the old one until the next Advance.
  Binding(*s).Apply(0.0f);
  return true;
}

void Animation::Stop(std::string_view name) {
  if (State* s = state(name)) s->playing = false;
}

void Animation::Stop() {
  for (auto& s : states_) s->playing = false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_) {
    if (s->name == name) return s->playing;
  }
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing; });
}

Animation::State* Animation::state(std::string_view name) {
  for (auto& s : states_) {
    if (s->name == name) return s.get();
  }
  return nullptr;
}

void Animation::BindProperty(std::string name, FloatSetter setter) {
  auto at = std::find_if(setters_.begin(), setters_.end(),
                         [&](const auto& e) { return e.first == name; });
  if (at != setters_.end()) {
    at->second = std::move(setter);
  } else {
    setters_.emplace_back(std::move(name), std::move(setter));
  }
  // Bindings were made with the earlier setters; dropping them makes the next use build them with
  // the new one.
  for (auto& s : states_) s->binding.reset();
}

ClipBinding& Animation::Binding(State& s) {
  if (!s.binding) s.binding = std::make_unique<ClipBinding>(s.clip, *gameObject(), setters_);
  return *s.binding;
}

void Animation::Advance(float dt) {
  // Index by position: an event may add clips or play them again.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (!states_[i]->playing) continue;
    // False means an event switched this component off, so the remaining clips are not advanced
    // either.
    if (!AdvanceState(*states_[i], dt)) return;
  }
}

bool Animation::AdvanceState(State& s, float dt) {
  // Holds the clip for the whole step: an event may replace s.clip through AddClip while `due`
  // still points into the old clip's events.
  std::shared_ptr<const AnimationClip> c = s.clip;
  const double from = s.time;
  // A negative speed counts as zero, so the playhead never runs backwards.
  s.time = from + static_cast<double>(std::max(0.0f, dt * s.speed));
  const bool ended = !c->loop && s.time >= c->length;
  Binding(s).Apply(c->WrapTime(s.time));
  // Cleared before the events go out, so an event that plays this clip again is not undone.
  if (ended) s.playing = false;
  // A clip that stops here still owes the events placed on its very end.
  const double to = ended ? std::nextafter(std::max(s.time, static_cast<double>(c->length)),
                                           std::numeric_limits<double>::infinity())
                          : s.time;
  std::vector<const AnimationEvent*> due;
  // The upper end is left out by CollectEvents, so for a clip of length 1 stopping at exactly 1.0,
  // `to` lies one double step above it and an event at 1.0 is still sent.
  c->CollectEvents(from, to, due);
  for (const AnimationEvent* e : due) {
    gameObject()->SendMessage(e->function, e->arg);
    if (!isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace eng
