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

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    physicsStepCount = 0;
  }
};

}  // namespace eng
