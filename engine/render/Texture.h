#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// An RGBA8 picture kept on the CPU (sprites, the glyph atlas). Renderers
// upload it on first use and again whenever `version` changes.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
  std::uint32_t version = 1;       // bump after editing the pixels
};

}  // namespace eng
