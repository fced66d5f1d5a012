#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The title card the program opens on: its sound, then the main menu.
class SplashScreen : public eng::Component {
 public:
  static constexpr float kSeconds = 2.5f;

  eng::Ref<eng::AudioSource> audioSource;

  void Start() override;

 private:
  eng::Routine LoadMainMenu();
};

}  // namespace game
