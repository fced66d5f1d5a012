#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PointerTarget.h"

namespace eng {

class Engine;
class RenderSystem;
class UiSystem;

// The platform's view of the UI: widgets by name for scripts and the touch
// emulation, the pointer path into the UI, and the UI's draw list for the
// renderer. Pointers go through Input's pointer queue, as fingers do.
class UiBridge : public PointerTarget {
 public:
  // Adds the UI system to the engine, in the place of the frame it is called at.
  void AddSystem(Engine& engine);
  void ConnectRenderer(RenderSystem& renderer);

  std::optional<ScreenRect> FindWidget(const std::string& name) override;
  void Pointer(PointerPhase phase, glm::vec2 position, int pointerId) override;
  // The press of a widget by name, as a finger on its centre; false when no
  // visible, pressable object has that name.
  bool PressWidget(const std::string& name, int pointerId);
  void ReleasePointer(int pointerId);
  // Names of the pressable UI objects now visible, in scene order.
  std::vector<std::string> VisibleButtons() const;
  UiSystem* system() const { return ui_; }

 private:
  UiSystem* ui_ = nullptr;
};

}  // namespace eng
