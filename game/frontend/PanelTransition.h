#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// Brings a panel in each time it is switched on: `grow` (its own object when
// empty) grows from `startScale` to full size, and `fade` (if set) fades up to
// its colour's alpha, over `duration` seconds of real time with an ease-out,
// so it works in a paused fight too. Pointers reach the panel all along.
class PanelTransition : public eng::Component {
 public:
  float duration = 0.2f;
  float startScale = 0.92f;
  eng::Ref<eng::SceneObject> grow;
  eng::Ref<eng::Image> fade;

  // 0 when it has just come in, 1 once it is there.
  float progress() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(float eased);

  float elapsed_ = 0.0f;
  bool running_ = false;
  float fadeAlpha_ = -1.0f;  // the alpha `fade` ends at, read when first shown
};

}  // namespace game
