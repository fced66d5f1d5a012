#include "game/content/LevelCardArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

glm::vec3 CardOver(const glm::vec3& under, const glm::vec3& colour, float coverage) {
  return glm::mix(under, colour, glm::clamp(coverage, 0.0f, 1.0f));
}

// A hash of a whole number, 0..1: where the crowd's heads sit.
float CardHash(int n) {
  unsigned x = static_cast<unsigned>(n) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xffffu) / 65535.0f;
}

}  // namespace

std::shared_ptr<eng::Texture> LevelCardArt::Draw(int width, int height, const glm::vec4& colour,
                                                 int levelNo) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = width;
  texture->height = height;
  texture->rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const glm::vec3 c(colour);
  const glm::vec3 skyTop = c * 0.18f;
  const glm::vec3 skyLow = c * 0.75f;
  const glm::vec3 beam = glm::mix(c, glm::vec3(1.0f), 0.7f);
  const glm::vec3 crowd = c * 0.12f;
  const glm::vec3 mat = glm::mix(glm::vec3(0.92f), c, 0.18f);
  const glm::vec3 apron = c * 0.42f;
  const glm::vec3 rope = glm::vec3(0.95f, 0.93f, 0.9f);
  const float px = 1.0f / static_cast<float>(height);  // one texel, in units of the height
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float radius = 0.045f;  // the card's rounded corners, of the height
  // Harder nights have more rigs lit over the ring.
  const int beams = 2 + (levelNo - 1) / 3;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // x across (0..aspect), y up (0..1), in units of the height.
      const float x = (col + 0.5f) * px;
      const float y = 1.0f - (row + 0.5f) * px;
      const float cx = x - aspect * 0.5f;
      glm::vec3 p = glm::mix(skyLow, skyTop, glm::smoothstep(0.3f, 1.0f, y));
      // The rigs' beams, from above down onto the ring.
      for (int b = 0; b < beams; ++b) {
        const float from = (static_cast<float>(b) + 0.5f) / beams * aspect - aspect * 0.5f;
        const float to = from * 0.35f;
        const float t = (1.0f - y) / 0.72f;
        if (t < 0.0f || t > 1.0f) continue;
        const float mid = from + (to - from) * t;
        const float half = 0.025f + 0.09f * t;
        const float d = std::abs(cx - mid) / half;
        p = CardOver(p, beam, 0.22f * (1.0f - glm::smoothstep(0.6f, 1.0f, d)) * (0.4f + 0.6f * t));
      }
      // The crowd: rows of heads and shoulders around the hall.
      for (int r = 0; r < 2; ++r) {
        const float base = 0.36f + 0.05f * r;
        const float spacing = 0.055f - 0.008f * r;
        const int slot = static_cast<int>(std::floor(x / spacing));
        const float hx = (slot + 0.5f + (CardHash(slot * 7 + r) - 0.5f) * 0.4f) * spacing;
        const float hy = base + 0.018f + CardHash(slot * 13 + r + 5) * 0.015f;
        const float head = std::hypot(x - hx, y - hy) - spacing * 0.3f;
        const float body = std::max(std::abs(x - hx) - spacing * 0.42f, y - hy + 0.01f);
        const float shape = std::min(head, std::max(body, base - 0.05f - y));
        p = CardOver(p, crowd * (1.0f + 0.6f * r), glm::clamp(0.5f - shape / px, 0.0f, 1.0f));
      }
      // The ring: the mat in perspective, its apron below, three ropes, four posts.
      const float matTop = 0.30f, matLow = 0.17f;
      const float halfTop = aspect * 0.34f, halfLow = aspect * 0.46f;
      if (y <= matTop && y >= matLow - 0.07f) {
        const float t = glm::clamp((matTop - y) / (matTop - matLow), 0.0f, 1.0f);
        const float half = halfTop + (halfLow - halfTop) * t;
        const float side = std::abs(cx) - half;
        const float cover = glm::clamp(0.5f - side / px, 0.0f, 1.0f);
        if (y >= matLow) {
          // Lit in the middle where the beams meet.
          const float lit = 1.0f - 0.35f * glm::smoothstep(0.0f, half, std::abs(cx));
          p = CardOver(p, mat * lit, cover * glm::clamp((matTop - y) / px + 0.5f, 0.0f, 1.0f));
        } else {
          const float apronSide = std::abs(cx) - halfLow;
          p = CardOver(p, apron, glm::clamp(0.5f - apronSide / px, 0.0f, 1.0f));
        }
      }
      // Posts at the four corners.
      const float postTop = matTop + 0.12f, postLow = matLow + 0.12f;
      for (int s = -1; s <= 1; s += 2) {
        const float far =
            std::max(std::abs(cx - s * halfTop) - 0.008f, std::max(y - postTop, matTop - y));
        const float near = std::max(std::abs(cx - s * halfLow) - 0.012f,
                                    std::max(y - postLow, matLow - 0.07f - y));
        p = CardOver(p, glm::vec3(0.14f), glm::clamp(0.5f - std::min(far, near) / px, 0.0f, 1.0f));
      }
      // Three ropes along the front, from post to post.
      for (int k = 1; k <= 3; ++k) {
        const float ry = matLow + 0.035f * k;
        const float d = std::max(std::abs(y - ry) - 0.0035f, std::abs(cx) - halfLow);
        p = CardOver(p, rope, glm::clamp(0.5f - d / px, 0.0f, 1.0f));
      }
      // A dark foot for the reward and the lock, fading up into the picture.
      p = CardOver(p, glm::vec3(0.02f, 0.02f, 0.04f),
                   0.75f * (1.0f - glm::smoothstep(0.0f, 0.11f, y)));
      // The rounded corners and a thin light rim.
      const glm::vec2 q{std::abs(cx) - (aspect * 0.5f - radius),
                        std::abs(y - 0.5f) - (0.5f - radius)};
      const float edge =
          glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      p = CardOver(p, glm::mix(c, glm::vec3(1.0f), 0.5f),
                   glm::clamp(0.5f - (std::abs(edge + 0.006f) - 0.004f) / px, 0.0f, 1.0f));
      const float alpha = glm::clamp(0.5f - edge / px, 0.0f, 1.0f);
      std::uint8_t* out = &texture->rgba[(static_cast<std::size_t>(row) * width + col) * 4];
      for (int k = 0; k < 3; ++k) {
        out[k] = static_cast<std::uint8_t>(std::lround(glm::clamp(p[k], 0.0f, 1.0f) * 255));
      }
      out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  return texture;
}

void LevelCardArt::LateUpdate() {
  if (!image) return;
  const auto* rect = image->gameObject()->GetComponent<eng::RectTransform>();
  const auto* canvas = image->gameObject()->GetComponentInParent<eng::Canvas>();
  if (!rect || !canvas) return;
  const glm::vec2 size = rect->size() * canvas->scaleFactor();
  const glm::ivec2 pixels{std::clamp(static_cast<int>(std::lround(size.x)), 8, 1024),
                          std::clamp(static_cast<int>(std::lround(size.y)), 8, 1024)};
  if (pixels == drawn_) return;
  // One card a frame.
  static int lastFrame = -1;
  if (lastFrame == eng::Time::frameCount) return;
  lastFrame = eng::Time::frameCount;
  image->sprite = eng::Sprite{Draw(pixels.x, pixels.y, colour, levelNo),
                              {0, 0},
                              {1, 1},
                              "LevelCard" + std::to_string(levelNo)};
  image->type = eng::Image::Type::Simple;
  image->color = glm::vec4(1.0f);
  drawn_ = pixels;
}

}  // namespace game
