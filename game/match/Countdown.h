#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class Gameoverscript;
class SoundManagerScript;

// The HUD countdown on the object "Timer": counts down from whatever it is
// started with, turns orange and ticks once a second over the last six
// seconds, and stops at zero without telling anyone. It counts only while
// the match runs.
class Countdown : public eng::Component {
 public:
  static constexpr const char* kObjectName = "Timer";
  static constexpr float kWarningSeconds = 6.0f;
  static constexpr float kRewardedSeconds = 30.0f;
  static constexpr float kDisplayInterval = 0.2f;
  static constexpr float kTickInterval = 1.0f;
  static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kOrange{1.0f, 111.0f / 255.0f, 0.0f, 1.0f};

  Countdown();

  eng::Ref<Gameoverscript> gameOverScript;
  eng::Ref<SoundManagerScript> soundManager_Script;
  float timeLeft = 300.0f;
  bool stop = true;
  float minutes = 0.0f;
  float seconds = 0.0f;
  eng::Ref<eng::Text> text;
  bool timerWarning = false;

  void startTimer(float from);
  void GiveRewardedTime();

  void Update() override;

  // As "{0:0}:{1:00}" would: both rounded, seconds with two digits ("0:09").
  static std::string Format(float minutes, float seconds);

 private:
  void CountStep();
  void SetColour(const glm::vec4& colour);
  eng::Routine DisplayTime();
  eng::Routine TimerWarning();
};

}  // namespace game
