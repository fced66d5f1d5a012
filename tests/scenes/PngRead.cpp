/*
 * Decodes an image file into rows of RGBA bytes with stb_image and answers questions about its
 * pixels, as single colours, means and counts over boxes.
 */
#include "PngRead.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace scenetest {

Picture Picture::Load(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  // The final 4 forces four channels whatever the file holds, which the index arithmetic in At
  // relies on. The buffer belongs to stb_image and is freed once copied.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
  if (!pixels) return {};
  p.rgba.assign(pixels, pixels + static_cast<std::size_t>(p.width) * p.height * 4);
  stbi_image_free(pixels);
  return p;
}

glm::vec3 Picture::At(int x, int y) const {
  // Nothing checks the range, so x and y must lie inside the picture.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
}

glm::vec3 Picture::Mean(int x0, int y0, int x1, int y1) const {
  glm::vec3 sum(0.0f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) sum += At(x, y);
  }
  // The right and bottom edges are exclusive, and the box must hold at least one pixel because the
  // sum is divided by its area.
  return sum / static_cast<float>((x1 - x0) * (y1 - y0));
}

int Picture::Count(int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance) const {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += glm::length(At(x, y) - colour) <= tolerance;
  }
  return n;
}

}  // namespace scenetest
