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
  if (fillamount) fillamount->SetFillAmount(fillamount->fillAmount() + kFillPerStep);
}

}  // namespace game
