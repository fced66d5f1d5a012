#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace game {

// Capitals, digits and a few signs drawn as 5×7 lit cells: one flat mesh per
// text, facing +Z, centred on the origin, for signs in the arena (the big
// screen) where a single draw of one glowing colour reads at any distance.
class PixelText {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 7;

  // `cell` is the edge of one lit cell in metres; letters stand one cell apart.
  // Letters it does not know are left as spaces.
  static std::shared_ptr<eng::Mesh> Build(const std::string& text, float cell);
  // The width the text takes at that cell size.
  static float Width(const std::string& text, float cell);
  // The rows of one glyph, top first, bit 4 the left column; all zero for unknown.
  static const char* const* Glyph(char c);
};

}  // namespace game
