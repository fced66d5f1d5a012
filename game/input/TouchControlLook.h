#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

// How strongly one touch control shows: its pictures and label as designed,
// times the player's opacity, times the fade while a keyboard or gamepad
// plays. It never touches pointers: a faded control still takes a press.
class TouchControlLook : public eng::Component {
 public:
  // Takes the colours of every graphic under the object (hidden ones too) as
  // the designed look.
  void Capture();
  void SetOpacity(float opacity);
  void SetFade(float fade);
  float opacity() const { return opacity_; }
  float fade() const { return fade_; }

 private:
  struct Part {
    eng::Ref<eng::Graphic> graphic;
    glm::vec4 designed{1.0f};
  };
  void Apply();

  std::vector<Part> parts_;
  float opacity_ = 1.0f;
  float fade_ = 1.0f;
};

}  // namespace game
