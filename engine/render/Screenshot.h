#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace eng {

// Pictures read back from GL and written as PNG files.
class Screenshot {
 public:
  // The bound framebuffer's pixels, top row first (GL hands them bottom-up).
  static Texture ReadFramebuffer(int width, int height);
  // Opaque PNG; false, with a log line, when the file cannot be written.
  static bool SavePng(const Texture& picture, const std::filesystem::path& file);
};

}  // namespace eng
