#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the frame rate, counted against real time, when the settings asset
// asks for it; otherwise removes its object.
class FPSCounter : public eng::Component {
 public:
  float frequency = 0.5f;
  eng::Ref<eng::Text> text;

  int FramesPerSec() const { return framesPerSec_; }

  void Start() override;

 private:
  eng::Routine FPS();
  int framesPerSec_ = 0;
};

}  // namespace game
