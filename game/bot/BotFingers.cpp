#include "game/bot/BotFingers.h"

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/GameHost.h"
#include "engine/ui/UiSystem.h"
#include "game/input/UIJoystick.h"

namespace game {

namespace {

constexpr int kStickPointerId = BotFingers::kFirstPointerId;
constexpr float kSteerChange = 0.05f;  // a smaller change is not worth moving the thumb

constexpr float kKnobAtRim = 0.5f;  // below this the knob is not where the thumb holds it

UIJoystick* VisibleStick() {
  for (UIJoystick* stick : eng::FindObjectsOfType<UIJoystick>()) {
    if (stick->isActiveAndEnabled()) return stick;
  }
  return nullptr;
}

}  // namespace

void BotFingers::Update(eng::GameHost& host, double now) {
  std::vector<std::string> due;
  for (const auto& [button, press] : held_) {
    if (now >= press.releaseAt) due.push_back(button);
  }
  for (const std::string& button : due) {
    host.ReleasePointer(held_[button].pointerId);
    held_.erase(button);
  }
}

// Down at the stick's centre, then dragged to its rim toward the direction;
// a new direction drags the same finger on.
void BotFingers::Steer(eng::GameHost& host, glm::vec2 direction) {
  UIJoystick* stick = VisibleStick();
  if (glm::length(direction) == 0.0f || !stick) {
    if (steering_) host.ReleasePointer(kStickPointerId);
    steering_ = false;
    return;
  }
  // The stick lets go of a thumb when the controls hide for a moment; the
  // knob back at rest shows it, and the thumb goes down again.
  if (steering_ && glm::length(stick->Coordinates()) < kKnobAtRim) {
    host.ReleasePointer(kStickPointerId);
    steering_ = false;
  }
  direction = glm::normalize(direction);
  if (steering_ && glm::length(direction - steer_) < kSteerChange) return;
  if (!steering_ && !host.PressWidget(stick->gameObject()->name, kStickPointerId)) return;
  steering_ = true;
  steer_ = direction;
  const eng::Rect rect = eng::UiSystem::FrameOf(*stick->gameObject()).screenRect();
  const glm::vec2 to = rect.center() + glm::vec2(direction.x, -direction.y) * rect.size() * 0.5f;
  host.Pointer(eng::PointerPhase::Drag, to.x, to.y, kStickPointerId);
}

bool BotFingers::Tap(eng::GameHost& host, const std::string& button, double now) {
  return Hold(host, button, now, 0.0);
}

bool BotFingers::Hold(eng::GameHost& host, const std::string& button, double now, double seconds) {
  if (Holding(button)) return false;
  const int pointer = PointerFor(button);
  if (!host.PressWidget(button, pointer)) return false;
  held_[button] = {pointer, now + seconds};
  return true;
}

void BotFingers::ReleaseAll(eng::GameHost& host) {
  for (const auto& [button, press] : held_) host.ReleasePointer(press.pointerId);
  held_.clear();
  Steer(host, glm::vec2(0.0f));
}

int BotFingers::PointerFor(const std::string& button) {
  auto it = pointerIds_.find(button);
  if (it != pointerIds_.end()) return it->second;
  const int id = kStickPointerId + 1 + static_cast<int>(pointerIds_.size());
  pointerIds_[button] = id;
  return id;
}

}  // namespace game
