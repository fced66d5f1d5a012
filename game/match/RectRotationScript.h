#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A UI fill indicator: empties its picture on the first frame, then fills it
// by a hundredth each physics step, so its pace follows the physics step.
class RectRotationScript : public eng::Component {
 public:
  static constexpr float kFillPerStep = 0.01f;
  static constexpr float kRoundingSlack = 1e-4f;

  float rotationSpeed = 0.0f;
  eng::Ref<eng::Image> fillamount;
  eng::Ref<eng::RectTransform> newRect;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
