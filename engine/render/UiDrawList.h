#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

// What the UI wants drawn this frame, in window pixels (origin top-left, y
// down), back to front. A quad without a texture is a flat colour; uv (0, 0)
// is the texture's top-left texel.
struct UiQuad {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{1.0f};
  glm::vec4 color{1.0f};
  const Texture* texture = nullptr;
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  void Clear() { quads.clear(); }
  void Add(const UiQuad& quad) { quads.push_back(quad); }
};

}  // namespace eng
