#include "game/match/RectRotationScript.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void RectRotationScript::Start() {
  fillamount = GetComponent<eng::Image>();
  if (!fillamount) {
    eng::Log::Warning(
        fmt::format("{}: RectRotationScript needs an Image on its object", gameObject()->name));
    return;
  }
  fillamount->SetFillAmount(0.0f);
}

void RectRotationScript::FixedUpdate() {
  if (!fillamount) return;
  // A hundred float hundredths add up to a rounding error short of 1: the
  // hundredth step fills the picture.
  const float next = fillamount->fillAmount() + kFillPerStep;
  fillamount->SetFillAmount(next > 1.0f - kRoundingSlack ? 1.0f : next);
}

}  // namespace game
