#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Blinks its graphics objects for a while, the blinking speeding up (or
// slowing down) from flickerSpeedStart to flickerSpeedEnd blinks a second.
class FlickerEffect : public eng::Component {
 public:
  std::vector<eng::Ref<eng::SceneObject>> GFX;
  float pauzeBeforeStart = 0.0f;
  float Duration = 1.0f;
  float flickerSpeedStart = 10.0f;
  float flickerSpeedEnd = 30.0f;
  bool DestroyOnFinish = false;

  void Start() override;

 private:
  eng::Routine FlickerCoroutine();
  void ShowGFX(bool show);
};

}  // namespace game
