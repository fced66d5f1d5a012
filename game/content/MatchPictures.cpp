#include "game/content/MatchPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace game {

namespace {

std::shared_ptr<eng::Texture> Draw(const auto& colourAt) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = MatchPictures::kSize;
  texture->rgba.resize(static_cast<std::size_t>(MatchPictures::kSize * MatchPictures::kSize * 4));
  for (int row = 0; row < MatchPictures::kSize; ++row) {
    for (int col = 0; col < MatchPictures::kSize; ++col) {
      // -1..1 across, y up.
      const float x = (col + 0.5f) / MatchPictures::kSize * 2 - 1;
      const float y = 1 - (row + 0.5f) / MatchPictures::kSize * 2;
      const glm::vec4 c = glm::clamp(colourAt(x, y), 0.0f, 1.0f);
      std::uint8_t* px =
          &texture->rgba[static_cast<std::size_t>((row * MatchPictures::kSize + col) * 4)];
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255));
    }
  }
  return texture;
}

glm::vec4 Opaque(const glm::vec4& c) {
  return {c.r, c.g, c.b, 1.0f};
}

}  // namespace

// A head in the skin colour with the mask band across the eyes, over the
// trunks' colour, shoulders below.
eng::Sprite MatchPictures::Portrait(const FighterLook& look) {
  const auto colourAt = [&look](float x, float y) {
    const float head = std::hypot(x / 0.42f, (y - 0.18f) / 0.5f);
    if (head < 1.0f) {
      const bool mask = y > 0.15f && y < 0.38f;
      return Opaque(mask ? look.secondary : look.skin);
    }
    const float width = 0.55f + 0.3f * look.bulk;
    if (y < -0.45f && std::abs(x) < width) return Opaque(look.skin * 0.85f);
    return Opaque(look.primary * 0.8f);
  };
  return eng::Sprite{Draw(colourAt), {0, 0}, {1, 1}, "Portrait"};
}

eng::Sprite MatchPictures::RankBadge(int levelNo) {
  static const glm::vec4 kMetals[] = {{0.72f, 0.45f, 0.2f, 1},
                                      {0.78f, 0.8f, 0.84f, 1},
                                      {1.0f, 0.8f, 0.15f, 1},
                                      {0.55f, 0.9f, 1.0f, 1}};
  const int level = std::clamp(levelNo, 1, 10);
  const glm::vec4 metal = kMetals[std::min((level - 1) / 3, 3)];
  const int stripes = level == 10 ? 3 : (level - 1) % 3 + 1;
  const auto colourAt = [metal, stripes](float x, float y) {
    const float r = std::hypot(x, y);
    if (r > 0.95f) return glm::vec4(0.0f);
    if (r > 0.8f) return metal * 0.7f + glm::vec4(0, 0, 0, 0.3f);
    // Chevrons, one per step within the metal.
    for (int i = 0; i < stripes; ++i) {
      const float mid = 0.35f - 0.3f * static_cast<float>(i);
      const float v = y - mid + 0.45f * std::abs(x);
      if (v > -0.07f && v < 0.07f && std::abs(x) < 0.55f) return glm::vec4(0.08f, 0.08f, 0.12f, 1);
    }
    return metal;
  };
  return eng::Sprite{Draw(colourAt), {0, 0}, {1, 1}, "Rank" + std::to_string(level)};
}

}  // namespace game
