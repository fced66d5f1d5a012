#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Countdown;
class Gameoverscript;

// A player who falls out of the ring is kept aside, out of play, while the
// result screens offer to bring them back (or fail the level where the scene
// makes no offer). Taking the offer plays a rewarded video; once it has run,
// the player stands at the return point again, the match runs again and the
// countdown starts over. A failed level shows its screen alone, as after a
// knock-out.
class RingReturn : public eng::Component {
 public:
  static constexpr const char* kFailedScreen = "GameOver";

  RingReturn();

  eng::Ref<Gameoverscript> gameOverScript;
  eng::Ref<Countdown> timer;
  eng::Ref<eng::SceneObject> returnPoint;
  eng::Ref<eng::SceneObject> fallen;  // the player out of the ring, while they are

  // Bound to the kill boxes' player fall.
  void PlayerFell(eng::SceneObject* player);
  // Bound to the offer's yes, after the result screens' own handler.
  void WatchVideo();
  void BackInRing();
  // Bound to the offer's no, after the result screens' own handler.
  void ShowLevelFailed();
};

}  // namespace game
