#pragma once

namespace game {

// One intro figure's move: the animator bool that starts it, how long it is
// held, and the wait after it before the figure leaves.
struct CutsceneMove {
  const char* parameter;
  float hold;
  float after;

  // Opponents and fighters are numbered from 1; null for a number without a figure.
  static const CutsceneMove* ForOpponent(int onevsoneobject);
  static const CutsceneMove* ForFighter(int carNo);
};

}  // namespace game
