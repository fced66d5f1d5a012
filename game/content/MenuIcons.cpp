/*
 * Draws the menu icons in code and caches them as textures. Each icon is a function giving the
 * signed distance from a point to its outline, put together from a few basic shapes with Union and
 * Cut. Get looks up the icon's slot, and on first use ShapeOf picks the function and Draw samples
 * it once per texel, turning distance into a white shape with a soft dark halo. The enum's order
 * ties the names and the cache slots together, so a new icon needs an enumerator, a name, a slot
 * and a case.
 */
#include "game/content/MenuIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace game {

namespace {

constexpr int kSize = 128;
constexpr float kPixels = kSize / 2.0f;  // texels per unit of p, for the edge's smoothing
constexpr float kPi = 3.14159265f;

// Signed distance of p (-1..1, y up) to each shape, negative inside.
using Shape = std::function<float(glm::vec2 p)>;

float Circle(glm::vec2 p, glm::vec2 c, float r) {
  return glm::length(p - c) - r;
}
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 h) {
  const glm::vec2 d = glm::abs(p - c) - h;
  return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f);
}
// The box is shrunk by r and then grown by r again, which rounds the corners but keeps the outer
// size h. The radius must not exceed the smaller half size.
float Rounded(glm::vec2 p, glm::vec2 c, glm::vec2 h, float r) {
  return Box(p, c, h - glm::vec2(r)) - r;
}
// The width counts to each side of the radius: r = 0.6 with width 0.1 covers 0.5 to 0.7.
float Ring(glm::vec2 p, glm::vec2 c, float r, float width) {
  return std::abs(Circle(p, c, r)) - width;
}
// Clamping t to the ends gives the stroke round caps. The points a and b must differ, or the
// division is 0 by 0.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float t = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * t) - width;
}
float Union(float a, float b) {
  return std::min(a, b);
}
float Cut(float a, float b) {
  return std::max(a, -b);
}

// The cosine peaks eight times per turn, one for each tooth. The smoothstep flattens tops and
// gaps, so the radius moves between 0.62 and 0.82 with short flanks.
float Gear(glm::vec2 p) {
  const float angle = std::atan2(p.y, p.x);
  const float teeth = 0.5f + 0.5f * std::cos(angle * 8.0f);
  const float outer = glm::length(p) - (0.62f + 0.2f * glm::smoothstep(0.35f, 0.65f, teeth));
  return Cut(outer, Circle(p, {0, 0}, 0.28f));
}

float Speaker(glm::vec2 p) {
  const float body = Box(p, {-0.55f, 0}, {0.16f, 0.22f});
  // The cone: wider to the right.
  const float t = glm::clamp((p.x + 0.45f) / 0.45f, 0.0f, 1.0f);
  const float cone = std::max(std::abs(p.y) - (0.22f + 0.38f * t), std::abs(p.x + 0.22f) - 0.23f);
  const float wave = std::max(Ring(p, {-0.1f, 0}, 0.55f, 0.07f), 0.1f - p.x);
  const float small = std::max(Ring(p, {-0.1f, 0}, 0.32f, 0.07f), 0.08f - p.x);
  // Keeps only the part of the rings inside a wedge opening to the right: at x = 0.4 that is |y|
  // below 0.3.
  const float waves = std::max(Union(wave, small), std::abs(p.y) - 0.5f * (p.x + 0.2f));
  return Union(Union(body, cone), waves);
}

float Note(glm::vec2 p) {
  // Squeezing x by 0.85 before measuring a circle makes the head wider than high, about 0.235 by
  // 0.2.
  const float head1 = Circle(glm::vec2(p.x * 0.85f, p.y), {-0.42f * 0.85f, -0.5f}, 0.2f);
  const float head2 = Circle(glm::vec2(p.x * 0.85f, p.y), {0.42f * 0.85f, -0.35f}, 0.2f);
  const float stem1 = Box(p, {-0.27f, 0.05f}, {0.06f, 0.55f});
  const float stem2 = Box(p, {0.57f, 0.2f}, {0.06f, 0.55f});
  const float beam = Segment(p, {-0.27f, 0.55f}, {0.57f, 0.7f}, 0.1f);
  return Union(Union(Union(head1, head2), Union(stem1, stem2)), beam);
}

float Star(glm::vec2 p) {
  // Five points: the radius falls from the tip to the notch between two points.
  const float sector = 2.0f * kPi / 5.0f;
  const float angle = std::atan2(p.x, p.y - 0.05f);
  // Folds all directions onto one point of the star. Adding 4 pi, exactly ten sectors, keeps
  // fmod's input positive without turning the star.
  const float a = std::fmod(angle + kPi * 4.0f + sector * 0.5f, sector) - sector * 0.5f;
  const float t = std::abs(a) / (sector * 0.5f);
  // The square root makes the radius drop quickly near the tip, which gives slim points: a quarter
  // of the way to the notch it is already 0.64.
  const float radius = 0.9f + (0.38f - 0.9f) * std::sqrt(t);
  return (glm::length(p - glm::vec2(0, 0.05f)) - radius) * 0.6f;
}

float Grid(glm::vec2 p) {
  float d = 1e9f;
  for (float x : {-0.36f, 0.36f}) {
    for (float y : {-0.36f, 0.36f}) d = Union(d, Rounded(p, {x, y}, {0.27f, 0.27f}, 0.08f));
  }
  return d;
}

float Power(glm::vec2 p) {
  // The cut opens the ring at the top, 0.24 to each side; the bar takes 0.1 of that, leaving 0.14
  // clear on either hand.
  const float ring = Cut(Ring(p, {0, -0.08f}, 0.6f, 0.1f), Box(p, {0, 0.5f}, {0.24f, 0.45f}));
  const float bar = Segment(p, {0, 0.0f}, {0, 0.78f}, 0.1f);
  return Union(ring, bar);
}

float Shield(glm::vec2 p) {
  // Flat top, sides curving into a point at the bottom.
  const float top = p.y - 0.72f;
  // The half width is 0.68 at the top edge and 0 at y = -0.85, the 1.57 being the full height. The
  // clamp keeps the root from a negative number below the tip.
  const float width = 0.68f * std::sqrt(glm::clamp((p.y + 0.85f) / 1.57f, 0.0f, 1.0f));
  const float sides = std::abs(p.x) - width;
  const float outline = std::max(top, std::max(sides, -0.85f - p.y));
  const float tick = Union(Segment(p, {-0.3f, 0.0f}, {-0.06f, -0.24f}, 0.09f),
                           Segment(p, {-0.06f, -0.24f}, {0.32f, 0.3f}, 0.09f));
  return Cut(outline, tick);
}

float Pause(glm::vec2 p) {
  return Union(Rounded(p, {-0.3f, 0}, {0.17f, 0.62f}, 0.06f),
               Rounded(p, {0.3f, 0}, {0.17f, 0.62f}, 0.06f));
}

std::shared_ptr<eng::Texture> Draw(const Shape& shape) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = kSize;
  texture->rgba.assign(static_cast<std::size_t>(kSize * kSize * 4), 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples at texel centres and flips y, so row 0 is the top of the picture.
      const glm::vec2 p{(x + 0.5f) / kSize * 2.0f - 1.0f, 1.0f - (y + 0.5f) / kSize * 2.0f};
      // A soft dark halo a few texels wide under the white shape reads on any plate.
      const float d = shape(p) * kPixels;
      const float cover = glm::clamp(0.5f - d, 0.0f, 1.0f);
      const float halo = glm::clamp(1.0f - (d - 0.5f) / 5.0f, 0.0f, 1.0f) * 0.35f;
      // White laid over the halo. On the outline, d = 0, cover is 0.5 and a is 0.5 + 0.5 * 0.35 =
      // 0.675.
      const float a = cover + (1.0f - cover) * halo;
      const auto at = static_cast<std::size_t>((y * kSize + x) * 4);
      // Dividing by a stores the colour without its alpha, here 189 beside an alpha of 172. Where
      // a is 0 the test avoids 0 / 0.
      const auto shade = static_cast<std::uint8_t>(std::lround(255.0f * (a > 0 ? cover / a : 1)));
      texture->rgba[at] = texture->rgba[at + 1] = texture->rgba[at + 2] = shade;
      texture->rgba[at + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return texture;
}

Shape ShapeOf(MenuIcons::Icon icon) {
  using I = MenuIcons::Icon;
  switch (icon) {
    case I::Settings:
      return Gear;
    case I::Sound:
      return Speaker;
    case I::Music:
      return Note;
    case I::Rate:
      return Star;
    case I::MoreGames:
      return Grid;
    case I::Exit:
      return Power;
    case I::Privacy:
      return Shield;
    case I::Pause:
      return Pause;
  }
  return Pause;
}

}  // namespace

const char* MenuIcons::Name(Icon icon) {
  static constexpr const char* kNames[] = {"IconSettings", "IconSound",     "IconMusic",
                                           "IconRate",     "IconMoreGames", "IconExit",
                                           "IconPrivacy",  "IconPause"};
  return kNames[static_cast<int>(icon)];
}

eng::Sprite MenuIcons::Get(Icon icon) {
  // One slot per enumerator, kept until the program ends; all sprites of an icon share its
  // texture.
  static std::array<std::shared_ptr<eng::Texture>, 8> made;
  auto& texture = made[static_cast<std::size_t>(icon)];
  if (!texture) texture = Draw(ShapeOf(icon));
  return {texture, {0, 0}, {1, 1}, Name(icon)};
}

}  // namespace game
