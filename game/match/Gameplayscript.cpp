#include "game/match/Gameplayscript.h"

#include "engine/core/Objects.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"

namespace game {

eng::Routine Gameplayscript::CallLevelComplete(float delayTime) {
  co_await eng::Seconds(delayTime);
  GameConstants::levelComplete = true;
  if (auto* ui = eng::FindObjectOfType<UIManager>()) ui->ShowMenu("LevelComplete");
}

eng::Routine Gameplayscript::CallLevelFILED(float delayTime) {
  co_await eng::Seconds(delayTime);
  GameConstants::levelFailed = true;
}

}  // namespace game
