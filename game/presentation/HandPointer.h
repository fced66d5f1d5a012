#pragma once

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A pointing hand that pulses, once every 1 / speed seconds while active, as
// a hint to walk on.
class HandPointer : public eng::Component {
 public:
  eng::Ref<eng::Image> sprite;
  float speed = 0.8f;
  float delayBeforeStart = 1.0f;
  std::string sfx;
  eng::AnimationCurve alphaCurve;
  bool HandActive = false;
  float t = 0.0f;
  float startTime = 0.0f;

  HandPointer();

  void Awake() override;
  void Update() override;

  void ActivateHandPointer();
  // The pulse under way still finishes.
  void DeActivateHandPointer();

 private:
  void ShowSprite(bool show);
};

}  // namespace game
