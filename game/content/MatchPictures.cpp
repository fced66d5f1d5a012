#include "game/content/MatchPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace game {

namespace {

// Signed distances in the badge's -1..1 square, negative inside.
float BadgeDisc(glm::vec2 p, float r) {
  return glm::length(p) - r;
}
float BadgeChevron(glm::vec2 p, float mid, float half) {
  // A "^" band: its centre line rises to the middle, ends cut square.
  const float band = std::abs(p.y - mid + 0.45f * std::abs(p.x)) * 0.91f - half;
  return std::max(band, std::abs(p.x) - 0.5f);
}
float BadgeStar(glm::vec2 p, glm::vec2 c, float r) {
  // Five points: the distance to the nearest of the star's edges.
  const glm::vec2 q = p - c;
  const float angle = std::atan2(q.x, q.y);
  const float sector = 6.2831853f / 5.0f;
  const float a = std::fmod(angle + sector * 10.5f, sector) - sector * 0.5f;
  const glm::vec2 f = glm::length(q) * glm::vec2(std::sin(std::abs(a)), std::cos(a));
  // The edge from the point (0, r) to the inner corner.
  const glm::vec2 tip{0.0f, r},
      inner = 0.45f * r * glm::vec2(std::sin(sector * 0.5f), std::cos(sector * 0.5f));
  const glm::vec2 e = inner - tip, w = f - tip;
  const float t = glm::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
  const float d = glm::length(w - e * t);
  const float side = e.x * w.y - e.y * w.x;
  return side > 0.0f ? -d : d;
}

glm::vec4 BadgeOver(const glm::vec4& under, const glm::vec3& colour, float coverage) {
  const float a = coverage + under.a * (1.0f - coverage);
  if (a <= 0.0f) return glm::vec4(0.0f);
  const glm::vec3 rgb = (colour * coverage + glm::vec3(under) * under.a * (1.0f - coverage)) / a;
  return {rgb, a};
}

}  // namespace

eng::Sprite MatchPictures::RankBadge(int levelNo, int levels, int pixels) {
  static const glm::vec3 kMetals[] = {
      {0.80f, 0.50f, 0.24f}, {0.80f, 0.83f, 0.88f}, {1.0f, 0.78f, 0.16f}, {0.50f, 0.88f, 1.0f}};
  const int last = std::max(levels, 1);
  const int level = std::clamp(levelNo, 1, last);
  const bool champion = level == last;
  const glm::vec3 metal = kMetals[std::min((level - 1) / 3, 3)];
  const int stripes = champion ? 2 : (level - 1) % 3 + 1;
  const int size = std::clamp(pixels, 16, 1024);
  // Units of p per pixel: each edge is smoothed over exactly one screen pixel.
  const float pixel = 2.0f / static_cast<float>(size);
  const auto cover = [pixel](float d) { return glm::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  const glm::vec3 ink{0.09f, 0.08f, 0.12f};
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = size;
  texture->rgba.resize(static_cast<std::size_t>(size * size * 4));
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      const glm::vec2 p{(col + 0.5f) / size * 2 - 1, 1 - (row + 0.5f) / size * 2};
      glm::vec4 c(0.0f);
      // A soft shadow, the dark rim, a bright bevel ring, then the face lit from the top left.
      c = BadgeOver(c, glm::vec3(0.0f),
                    0.45f * glm::clamp((0.97f - glm::length(p - glm::vec2(0.02f, -0.04f))) / 0.08f,
                                       0.0f, 1.0f));
      c = BadgeOver(c, metal * 0.45f, cover(BadgeDisc(p, 0.92f)));
      c = BadgeOver(c, glm::mix(metal, glm::vec3(1.0f), 0.45f), cover(BadgeDisc(p, 0.84f)));
      const float light =
          glm::clamp(0.5f + 0.5f * glm::dot(p, glm::normalize(glm::vec2(-0.6f, 0.8f))), 0.0f, 1.0f);
      c = BadgeOver(c, metal * (0.7f + 0.45f * light), cover(BadgeDisc(p, 0.76f)));
      // An inner engraved ring.
      c = BadgeOver(c, metal * 0.55f, cover(std::abs(BadgeDisc(p, 0.66f)) - 0.018f));
      for (int i = 0; i < stripes; ++i) {
        const float mid = (champion ? -0.05f : 0.3f) - 0.28f * static_cast<float>(i);
        c = BadgeOver(c, ink, cover(BadgeChevron(p, mid, 0.075f)));
      }
      if (champion) c = BadgeOver(c, ink, cover(BadgeStar(p, {0.0f, 0.3f}, 0.28f)));
      std::uint8_t* px = &texture->rgba[static_cast<std::size_t>((row * size + col) * 4)];
      const glm::vec4 out = glm::clamp(c, 0.0f, 1.0f);
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>(std::lround(out[k] * 255));
    }
  }
  return eng::Sprite{texture, {0, 0}, {1, 1}, "Rank" + std::to_string(level)};
}

}  // namespace game
