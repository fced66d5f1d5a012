#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace scenetest {

// A PNG read back as RGBA, top row first; empty when it cannot be read.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static Picture Load(const std::filesystem::path& file);
  glm::vec3 At(int x, int y) const;  // 0...1
  // The mean colour of a box of pixels.
  glm::vec3 Mean(int x0, int y0, int x1, int y1) const;
  // How many pixels of the box are within `tolerance` of the colour.
  int Count(int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance) const;
};

}  // namespace scenetest
