#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// The pale bar behind a health bar that shows what the last blows took: it
// holds where the health was for a moment, then drains down to it, so a hit
// reads at a glance. Health that rises carries it up at once. Real time: it
// drains at the same pace in slow motion.
class DamageTrail : public eng::Component {
 public:
  eng::Ref<eng::Slider> health;
  eng::Ref<eng::Slider> trail;
  float holdSeconds = 0.45f;     // after the last loss, before it drains
  float drainPerSecond = 0.9f;   // share of the whole bar per second

  void Start() override;
  void LateUpdate() override;

 private:
  float lastHealth_ = 1.0f;
  float held_ = 0.0f;
};

}  // namespace game
