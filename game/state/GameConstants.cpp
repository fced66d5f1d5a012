/*
 * Both resets clear the outcome flags, the pause and the hit count. The first also sets the level
 * to 0 and the car to 1; the second keeps those and clears `isGameStarted`.
 */
#include "game/state/GameConstants.h"

namespace game {

void GameConstants::ResetAllStatic() {
  levelComplete = false;
  levelFailed = false;
  timeup = false;
  crashed = false;
  isGameOver = false;
  isGamePause = false;
  levelNo = 0;
  carNo = 1;
  hitCount = 0;
}

void GameConstants::ResetAllStatic2() {
  levelComplete = false;
  levelFailed = false;
  timeup = false;
  crashed = false;
  isGameOver = false;
  isGamePause = false;
  isGameStarted = false;
  hitCount = 0;
}

}  // namespace game
