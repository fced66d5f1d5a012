#include <gtest/gtest.h>

#include "engine/render/OffscreenPicture.h"

namespace eng {
namespace {

Texture Texels(int width, int height, std::vector<std::uint8_t> rgba) {
  Texture t;
  t.width = width;
  t.height = height;
  t.rgba = std::move(rgba);
  return t;
}

// Two by two blocks to one texel: the see-through background's colour must
// not darken an edge, and coverage becomes alpha.
TEST(OffscreenPictureTest, DownsampleAveragesBlocksByCoverage) {
  // clang-format off
  const Texture big = Texels(4, 2, {
      200, 40, 20, 255,   0, 0, 0, 0,      10, 20, 30, 255,  30, 40, 50, 255,
      0, 0, 0, 0,         0, 0, 0, 0,      50, 60, 70, 255,  70, 80, 90, 255});
  // clang-format on
  const Texture small = OffscreenPicture::Downsample(big, 2);
  ASSERT_EQ(small.width, 2);
  ASSERT_EQ(small.height, 1);
  const std::vector<std::uint8_t> expected = {200, 40, 20, 64, 40, 50, 60, 255};
  EXPECT_EQ(small.rgba, expected);
}

TEST(OffscreenPictureTest, EmptyBlockStaysClear) {
  const Texture small = OffscreenPicture::Downsample(Texels(2, 2, std::vector<std::uint8_t>(16, 0)), 2);
  EXPECT_EQ(small.rgba, std::vector<std::uint8_t>(4, 0));
}

}  // namespace
}  // namespace eng
