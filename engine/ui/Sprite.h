#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

// A picture: a region of a shared texture (uv 0..1, v = 0 at the top row).
// Copying a sprite shares the texture. `border` (texels: left, bottom, right,
// top) marks the corners a sliced image keeps at their size.
struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{1.0f};
  std::string name;
  glm::vec4 border{0.0f};

  bool empty() const { return texture == nullptr; }
  bool operator==(const Sprite& other) const {
    return texture == other.texture && uvMin == other.uvMin && uvMax == other.uvMax;
  }
};

}  // namespace eng
