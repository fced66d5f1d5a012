#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/ScriptHost.h"

namespace eng {

// A widget's rectangle on the screen, in window pixels (origin top-left).
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
};

// Where emulated touches go: the UI's pointer path, as a finger's would.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // The named widget, if it is visible and takes pointers now.
  virtual std::optional<ScreenRect> FindWidget(const std::string& name) = 0;
  virtual void Pointer(PointerPhase phase, glm::vec2 position, int pointerId) = 0;
};

}  // namespace eng
