/*
 * Checks which picture a HUD image shows after its first frame: the global portrait if one is set,
 * otherwise the image's own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/fighters/HUDPlayerPortrait.h"
#include "game/match/GlobalPlayerData.h"

namespace {

class HUDPlayerPortraitTest : public game_testing::GameFixture {
 protected:
  void TearDown() override {
    // The portrait is static, so a chosen one would leak into the test that expects none.
    game::GlobalPlayerData::PlayerHUDPortrait = eng::Sprite{};
    GameFixture::TearDown();
  }
  eng::Image* Portrait(eng::Sprite own) {
    eng::SceneObject* hud = Create("Portrait");
    auto* image = hud->AddComponent<eng::Image>();
    image->sprite = own;
    hud->AddComponent<game::HUDPlayerPortrait>()->playerPortrait = image;
    return image;
  }
  // Each call makes a new texture, so the chosen and own pictures differ in more than their names.
  static eng::Sprite Picture(const char* name) {
    eng::Sprite s;
    s.texture = std::make_shared<eng::Texture>();
    s.name = name;
    return s;
  }
};

TEST_F(HUDPlayerPortraitTest, ShowsTheGlobalPortraitWhenOneIsSet) {
  game::GlobalPlayerData::PlayerHUDPortrait = Picture("chosen");
  eng::Image* image = Portrait(Picture("own"));
  Step();
  EXPECT_EQ(image->sprite, game::GlobalPlayerData::PlayerHUDPortrait);
}

TEST_F(HUDPlayerPortraitTest, KeepsItsOwnPictureOtherwise) {
  eng::Sprite own = Picture("own");
  eng::Image* image = Portrait(own);
  Step();
  EXPECT_EQ(image->sprite, own);
}

}  // namespace
