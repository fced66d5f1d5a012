#pragma once

namespace eng {

// The clock the engine advances at the start of every frame. Game time moves
// with timeScale; real time does not.
struct Time {
  static inline float deltaTime = 0.0f;          // game seconds of this frame (fixed step in FixedUpdate)
  static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  static inline double time = 0.0;               // game seconds since start
  static inline double unscaledTime = 0.0;       // real seconds since start
  static inline double realtimeSinceStartup = 0.0;
  static inline double fixedTime = 0.0;          // game time of the last physics step
  static inline float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1.0f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame never counts for more
  static inline int frameCount = 0;
  static inline int physicsStepCount = 0;
  // A hit-stop: real seconds still to pass with game time standing. It leaves
  // timeScale alone, so a pause or a slow motion set meanwhile is kept.
  static inline float holdRemaining = 0.0f;
  static inline double heldTime = 0.0;  // real seconds game time has stood in holds

  // Holds game time for `seconds` of real time from the next frame on; a hold
  // already running is extended, never shortened.
  static void HoldGameTime(float seconds) {
    if (seconds > holdRemaining) holdRemaining = seconds;
  }

  // Real time less the holds: the clock scripts, bots and runs of a set
  // length count, so a blow's hit-stop does not eat into their timings.
  static double runTime() { return unscaledTime - heldTime; }

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    physicsStepCount = 0;
    holdRemaining = 0.0f;
    heldTime = 0.0;
  }
};

}  // namespace eng
