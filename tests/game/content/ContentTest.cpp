#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/GameFixture.h"
#include "game/content/Content.h"
#include "game/state/GameSettings.h"

namespace {

class ContentTest : public game_testing::GameFixture {
 protected:
  void TearDown() override {
    eng::Application::targetFrameRate = -1;
    GameFixture::TearDown();
  }
};

// The window is paced at the designer's frame rate from the start, whatever
// scene the run opens at; without the asset the platform's default stays.
TEST_F(ContentTest, TheSettingsAssetsFrameRateHoldsFromTheStart) {
  const struct {
    const char* what;
    int framerate;  // 0: no asset
    int expected;
  } cases[] = {
      {"the shipped asset", -1, 60}, {"an asset asking for 30", 30, 30}, {"no asset", 0, -1}};
  for (const auto& c : cases) {
    eng::Application::targetFrameRate = -1;
    if (c.framerate == 0) {
      RemoveSettings();
    } else if (c.framerate > 0) {
      const int rate = c.framerate;
      eng::Resources::AddLoader<game::GameSettings>(game::GameSettings::kResourceName, [rate] {
        auto settings = std::make_shared<game::GameSettings>();
        settings->framerate = rate;
        return settings;
      });
    }
    game::Content::ApplyFrameRate();
    EXPECT_EQ(eng::Application::targetFrameRate, c.expected) << c.what;
  }
}

}  // namespace
