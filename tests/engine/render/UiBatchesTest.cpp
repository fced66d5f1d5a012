/*
 * Feeds short lists of quads to UiBatches::Split and checks the runs it returns: neighbours with
 * one texture are merged, the order is kept, and quads without a texture join a run instead of
 * breaking it.
 */
#include <gtest/gtest.h>

#include "engine/render/UiBatches.h"

namespace eng {
namespace {

// Compared by address alone, so empty textures will do.
Texture atlas, spriteA, spriteB;

struct Case {
  const char* name;
  std::vector<const Texture*> textures;                      // one quad each, back to front
  std::vector<std::pair<std::size_t, const Texture*>> runs;  // count, texture
};

class UiBatchesTest : public ::testing::TestWithParam<Case> {};

TEST_P(UiBatchesTest, RunsShareATextureAndKeepTheOrder) {
  UiDrawList list;
  for (const Texture* t : GetParam().textures) list.Add({.texture = t});
  std::vector<UiBatch> batches;
  UiBatches::Split(list, batches);

  ASSERT_EQ(batches.size(), GetParam().runs.size());
  // Sum of the counts so far: a run must start where the one before it ended, without gap or
  // overlap.
  std::size_t first = 0;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    EXPECT_EQ(batches[i].first, first) << "run " << i;
    EXPECT_EQ(batches[i].count, GetParam().runs[i].first) << "run " << i;
    EXPECT_EQ(batches[i].texture, GetParam().runs[i].second) << "run " << i;
    first += batches[i].count;
  }
}

// In TextOnPanels the leading null quad takes the atlas that follows; in PanelAfterSprite a null
// stays with the sprite before it.
INSTANTIATE_TEST_SUITE_P(
    Lists, UiBatchesTest,
    ::testing::Values(
        Case{"Empty", {}, {}}, Case{"FlatOnly", {nullptr, nullptr, nullptr}, {{3, nullptr}}},
        Case{"TextOnPanels", {nullptr, &atlas, &atlas, nullptr, &atlas}, {{5, &atlas}}},
        Case{"SpriteBetweenLabels",
             {&atlas, &spriteA, &atlas},
             {{1, &atlas}, {1, &spriteA}, {1, &atlas}}},
        Case{"PanelAfterSprite",
             {&spriteA, nullptr, &spriteB, nullptr},
             {{2, &spriteA}, {2, &spriteB}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
