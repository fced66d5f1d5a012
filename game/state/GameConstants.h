#pragma once

#include "engine/core/Component.h"

namespace game {

// The run's shared state: what one scene tells the next. Lives for the whole
// program, survives scene loads and is never saved. Only the static fields
// are used; no instance is ever made.
class GameConstants : public eng::Component {
 public:
  static inline bool isGameOver = false;
  static inline bool isGamePause = false;
  static inline bool isGameStarted = false;
  static inline bool isGameMusic = true;
  static inline bool isGameSound = true;
  static inline int levelNo = 4;
  static inline int carNo = 2;
  static inline int hitCount = 0;
  static inline int mode = 0;  // 0 career, 1 one-versus-one, 2 practice
  static inline int onevsoneobject = 1;
  static inline bool levelComplete = false;
  static inline bool levelFailed = false;
  static inline bool timeup = false;
  static inline bool crashed = false;
  static inline bool isvideoplayed = false;
  static inline bool goingToLevelSelection = false;

  // Leaving the game scene for the main menu.
  static void ResetAllStatic();
  // Before the game scene is loaded again (restart, next level).
  static void ResetAllStatic2();
};

}  // namespace game
