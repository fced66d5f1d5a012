/*
 * Reads the bound framebuffer into a CPU texture and writes such textures as PNG files.
 */
#include "engine/render/Screenshot.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/GlHeader.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

Texture Screenshot::ReadFramebuffer(int width, int height) {
  Texture picture;
  picture.width = width;
  picture.height = height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * height);
  // No padding between rows, as the row arithmetic below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgba.resize(bottomUp.size());
  // With a height of 3, output row 0 comes from GL's row 2.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&picture.rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
  }
  return picture;
}

bool Screenshot::SavePng(const Texture& picture, const std::filesystem::path& file) {
  // Works on a copy, so the caller keeps its alpha; what blending left there would make the file
  // see-through.
  std::vector<std::uint8_t> opaque = picture.rgba;
  for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  // The size is checked first because the writer reads width * height * 4 bytes without knowing
  // the buffer's length.
  bool ok = picture.width > 0 && picture.height > 0 &&
            opaque.size() >= static_cast<std::size_t>(picture.width) * picture.height * 4 &&
            stbi_write_png(file.string().c_str(), picture.width, picture.height, 4, opaque.data(),
                           picture.width * 4) != 0;
  if (!ok) Log::Error(fmt::format("screenshot {} could not be written", file.string()));
  return ok;
}

}  // namespace eng
