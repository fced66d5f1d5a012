#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// While a keyboard or gamepad plays, the touch controls under this object
// fade out (to `fadedAlpha` over `seconds` of real time); the next finger (or
// the mouse) brings them back at once. What plays is told by the last pointer
// to go down, also before the fight (a menu played with keys opens the fight
// faded): the key and gamepad bindings press with pointers of their own.
class TouchControlsFader : public eng::Component {
 public:
  float fadedAlpha = 0.0f;
  float seconds = 0.3f;

  void Update() override;

  bool fading() const { return fading_; }
  float fade() const { return fade_; }

 private:
  void NoteLastPress();
  void ApplyFade();

  std::uint64_t downsSeen_ = 0;
  bool fading_ = false;
  float fade_ = 1.0f;
};

}  // namespace game
