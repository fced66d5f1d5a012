/*
 * Start launches one coroutine that waits, slides the panel and then may destroy it, while Update
 * can destroy it earlier.
 */
#include "game/presentation/UIHelpText.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/MathUtilities.h"
#include "game/input/InputManager.h"

namespace game {

void UIHelpText::Start() {
  StartRoutine("HideAfterDelay", HideAfterDelay());
}

void UIHelpText::Update() {
  InputManager* input = eng::FindObjectOfType<InputManager>();
  // Asked each frame, so touch input switched on later still removes the panel.
  if (input && input->UseTouchScreenInput) eng::Destroy(gameObject());
}

eng::Routine UIHelpText::HideAfterDelay() {
  co_await eng::Seconds(MenuDisplayTime);
  auto* rect = GetComponent<eng::RectTransform>();
  if (!rect) {
    eng::Log::Warning("UIHelpText: no rectangle on " + gameObject()->name);
    co_return;
  }
  // Read after the wait, so the slide starts from wherever the panel stands by then: at y -10 with
  // a height of 80 it ends at 70.
  const glm::vec2 from = rect->anchoredPosition;
  const glm::vec2 to = from + glm::vec2(0.0f, rect->size().y);
  float t = 0.0f;
  while (t < 1.0f) {
    // Clamped first: the easing polynomial turns back beyond 1.
    t = std::min(1.0f, t + eng::Time::deltaTime / LerpTime);
    rect->anchoredPosition = from + (to - from) * MathUtilities::CoSinLerp(0.0f, 1.0f, t);
    // No wait follows the last step, so the object is destroyed in the frame that reaches the end.
    if (t < 1.0f) co_await eng::NextFrame();
  }
  if (DestroyOnFinish) eng::Destroy(gameObject());
}

}  // namespace game
