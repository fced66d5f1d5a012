#include "game/match/Gameplayscript.h"

#include "game/state/GameConstants.h"

namespace game {

eng::Routine Gameplayscript::CallLevelFILED(float delayTime) {
  co_await eng::Seconds(delayTime);
  GameConstants::levelFailed = true;
}

}  // namespace game
