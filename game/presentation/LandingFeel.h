#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneTemplate.h"

namespace game {

// On the dust of a landing: when the unit landing is a fighter going down
// (not a jump coming back to the mat), it throws a wider cloud of dust off
// the mat and makes the view shudder as the mat takes the body. A fall shows
// its dust twice in one frame; it shudders once.
class LandingFeel : public eng::Component {
 public:
  float reach = 1.0f;  // metres along the floor from the dust to the unit
  int dustBits = 10;
  float shudder = 0.08f;      // metres, at its start
  float shudderTime = 0.35f;  // real seconds
  const eng::SceneTemplate* dust = nullptr;

  void Awake() override;
  bool knockDown() const { return knockDown_; }

 private:
  bool knockDown_ = false;
};

}  // namespace game
