#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Blinks a button's caption for a moment, as a pressed restart does.
class ButtonFlicker : public eng::Component {
 public:
  eng::Ref<eng::Text> buttonText;
  float flickerSpeed = 40.0f;
  float flickerDuration = 1.0f;

  void OnDisable() override;

  void StartButtonFlicker();
  eng::Routine ButtonFlickerCoroutine();

 private:
  void ShowText(bool show);
};

}  // namespace game
