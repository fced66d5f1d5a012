#pragma once

#include "engine/core/Component.h"

namespace game {

// A help panel that shows for a while and then slides up out of view by its
// own height. With touch-screen controls in use it is not wanted at all.
class UIHelpText : public eng::Component {
 public:
  float MenuDisplayTime = 5.0f;
  float LerpTime = 1.0f;
  bool DestroyOnFinish = true;

  void Start() override;
  void Update() override;

 private:
  eng::Routine HideAfterDelay();
};

}  // namespace game
