#pragma once

#include "engine/core/Component.h"

namespace game {

// The controller of the game scene. For now it only ends a match, won or lost.
class Gameplayscript : public eng::Component {
 public:
  // Marks the level complete and shows its screen once delayTime game seconds have passed.
  eng::Routine CallLevelComplete(float delayTime);
  // Marks the level failed once delayTime game seconds have passed.
  eng::Routine CallLevelFILED(float delayTime);
};

}  // namespace game
