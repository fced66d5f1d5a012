#pragma once

#include <glm/glm.hpp>

namespace eng {

// The window's drawable size in pixels, set by the platform when the window
// opens or changes size. Never below 1 x 1, so layouts can divide by it.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static glm::vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  static void SetSize(int width, int height);
  // False while a headless run draws nothing anyone reads: what only moves the
  // picture (a crowd swaying in the stands) may rest. True otherwise.
  static bool seen() { return seen_; }
  static void SetSeen(bool seen) { seen_ = seen; }

  // Pixels at the window's left, top, right and bottom edges that the UI
  // keeps clear of: a phone's cutouts and rounded corners. The 3D picture
  // still fills them. Zero on a plain window.
  static glm::vec4 safeInsets() { return safeInsets_; }
  static void SetSafeInsets(glm::vec4 leftTopRightBottom);
  // The rest of the window, in window pixels (y down); at least 1 x 1.
  static glm::vec2 safeMin();
  static glm::vec2 safeMax();

 private:
  static inline bool seen_ = true;
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline glm::vec4 safeInsets_{0.0f};
};

}  // namespace eng
