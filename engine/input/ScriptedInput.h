#pragma once

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

// A timeline of key presses and stick positions that plays into Input like a
// device would: bots, demos and tests drive the game with it. Times are in
// whatever clock the caller passes to ApplyDue (game or run seconds).
class ScriptedInput {
 public:
  void Press(double time, KeyCode key);
  void Release(double time, KeyCode key);
  // Held for `seconds`; with 0 it is still held for one ApplyDue, so the frame
  // in between reads it as held.
  void Tap(double time, KeyCode key, double seconds = 0.0);
  bool Press(double time, std::string_view keyName);  // false for an unknown key
  bool Release(double time, std::string_view keyName);
  bool Tap(double time, std::string_view keyName, double seconds = 0.0);
  void SetJoystickAxis(double time, int axis, float value);

  // Plays everything due at or before `time`, in time order (same times in
  // the order they were added). A tap's release waits for the next call.
  // Returns the number of actions played.
  int ApplyDue(double time);

  bool finished() const { return actions_.empty() && nextCall_.empty(); }
  void Clear();

 private:
  struct Action {
    double time = 0.0;
    enum class Kind { Press, Release, Tap, Axis } kind = Kind::Press;
    KeyCode key = KeyCode::None;
    int axis = 0;
    float value = 0.0f;
  };

  void Add(Action action);
  void Play(const Action& action);

  std::vector<Action> actions_;    // sorted by time, stable
  std::vector<KeyCode> nextCall_;  // tap releases for the next ApplyDue
};

}  // namespace eng
