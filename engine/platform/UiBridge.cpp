/*
 * Passes widget lookups, pointer events and draw-list requests on to the UI system, and gives
 * empty answers when there is none. AddSystem must run before ConnectRenderer, which hands the
 * renderer the UI pointer as it is at that moment.
 */
#include "engine/platform/UiBridge.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void UiBridge::AddSystem(Engine& engine) {
  ui_ = &engine.AddSystem<UiSystem>();
}

void UiBridge::ConnectRenderer(RenderSystem& renderer) {
  // A copy, so the callback does not depend on this bridge staying alive, only on the UI system.
  UiSystem* ui = ui_;
  renderer.SetUiSource([ui](UiDrawList& out) {
    if (ui) ui->BuildDrawList(out);
  });
}

std::optional<ScreenRect> UiBridge::FindWidget(const std::string& name) {
  SceneObject* object = ui_ ? ui_->FindPressable(name) : nullptr;
  if (!object) return std::nullopt;
  const Rect rect = UiSystem::FrameOf(*object).screenRect();
  return ScreenRect{rect.min, rect.max};
}

void UiBridge::Pointer(PointerPhase phase, glm::vec2 position, int pointerId) {
  PointerQueue& queue = Input::pointers();
  switch (phase) {
    case PointerPhase::Down:
      queue.Down(pointerId, position);
      break;
    case PointerPhase::Drag:
      queue.Move(pointerId, position);
      break;
    case PointerPhase::Up:
      queue.Up(pointerId, position);
      break;
  }
}

bool UiBridge::PressWidget(const std::string& name, int pointerId) {
  return ui_ && ui_->PressWidget(name, pointerId);
}

void UiBridge::ReleasePointer(int pointerId) {
  if (ui_) {
    ui_->ReleasePointer(pointerId);
  } else {
    // Without a UI the release still reaches the queue, so a pointer put down there is lifted.
    Input::pointers().Up(pointerId);
  }
}

std::vector<std::string> UiBridge::VisibleButtons() const {
  return ui_ ? ui_->PressableNames() : std::vector<std::string>{};
}

}  // namespace eng
