/*
 * Decodes a PNG with stb_image into a Texture; the library's code is compiled here, so no other
 * source of the program may define STB_IMAGE_IMPLEMENTATION.
 */
#include "PngLoad.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace eng::test {

Texture LoadPng(const std::filesystem::path& file) {
  Texture picture;
  int channels = 0;
  // Asking for 4 yields RGBA whatever the file stores; channels receives the file's own count.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (!pixels) return {};
  picture.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace eng::test
