#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Fades a full-screen image between transparent and opaque, in game time.
class UIFader : public eng::Component {
 public:
  enum class FADE { FadeIn = 0, FadeOut = 1 };  // FadeIn: opaque to transparent

  eng::Ref<eng::Image> img;

  // Does not stop a fade already running; both then write the alpha.
  void Fade(FADE fadeDir, float fadeDuration, float StartDelay);
  eng::Routine FadeCoroutine(float From, float To, float Duration, float StartDelay,
                             bool DisableOnFinish);
};

}  // namespace game
