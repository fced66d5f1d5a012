/*
 * Keeps a time-sorted list of actions and plays the due ones into Input. The overloads that take a
 * name resolve it to a key and forward. ApplyDue first lets go of keys tapped in the previous
 * call, then removes the due actions from the list and plays them.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

namespace {
// Ten steps of 0.1 add up to slightly less than 1.0; this margin makes an action at 1.0 due on
// that step.
constexpr double kTimeEpsilon = 1e-7;
}

void ScriptedInput::Press(double time, KeyCode key) {
  Add({time, Action::Kind::Press, key});
}

void ScriptedInput::Release(double time, KeyCode key) {
  Add({time, Action::Kind::Release, key});
}

void ScriptedInput::Tap(double time, KeyCode key, double seconds) {
  if (seconds > 0.0) {
    Press(time, key);
    Release(time + seconds, key);
    return;
  }
  // Press and release at the same time would both play in one ApplyDue, so a tap without length is
  // an action of its own.
  Add({time, Action::Kind::Tap, key});
}

bool ScriptedInput::Press(double time, std::string_view keyName) {
  auto key = KeyFromName(keyName);
  if (key) Press(time, *key);
  return key.has_value();
}

bool ScriptedInput::Release(double time, std::string_view keyName) {
  auto key = KeyFromName(keyName);
  if (key) Release(time, *key);
  return key.has_value();
}

bool ScriptedInput::Tap(double time, std::string_view keyName, double seconds) {
  auto key = KeyFromName(keyName);
  if (key) Tap(time, *key, seconds);
  return key.has_value();
}

void ScriptedInput::SetJoystickAxis(double time, int axis, float value) {
  Add({time, Action::Kind::Axis, KeyCode::None, axis, value});
}

int ScriptedInput::ApplyDue(double time) {
  int played = 0;
  std::vector<KeyCode> releases;
  // Emptied before anything plays, because Play adds this call's taps to the same list and they
  // must wait for the next call. Releasing first also lets a key tapped in consecutive calls go up
  // before it goes down again.
  releases.swap(nextCall_);
  for (KeyCode key : releases) {
    Input::SetKey(key, false);
    ++played;
  }
  // Frame times are sums of steps that rarely land exactly on a script's time.
  const double until = time + kTimeEpsilon;
  auto due = std::find_if(actions_.begin(), actions_.end(),
                          [until](const Action& a) { return a.time > until; });
  std::vector<Action> now(actions_.begin(), due);
  actions_.erase(actions_.begin(), due);
  for (const Action& action : now) {
    Play(action);
    ++played;
  }
  return played;
}

void ScriptedInput::Clear() {
  actions_.clear();
  nextCall_.clear();
}

void ScriptedInput::Add(Action action) {
  // upper_bound places a new action after those with an equal time, which keeps the order of
  // adding.
  auto at = std::upper_bound(actions_.begin(), actions_.end(), action.time,
                             [](double t, const Action& a) { return t < a.time; });
  actions_.insert(at, action);
}

void ScriptedInput::Play(const Action& action) {
  switch (action.kind) {
    case Action::Kind::Press:
      Input::SetKey(action.key, true);
      break;
    case Action::Kind::Release:
      Input::SetKey(action.key, false);
      break;
    case Action::Kind::Tap:
      Input::SetKey(action.key, true);
      nextCall_.push_back(action.key);
      break;
    case Action::Kind::Axis:
      Input::SetJoystickAxis(action.axis, action.value);
      break;
  }
}

}  // namespace eng
