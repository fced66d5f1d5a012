#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/content/FighterPortraits.h"
#include "game/fighters/HealthSystem.h"
#include "game/presentation/OpponentPortrait.h"
#include "game/presentation/PortraitPicture.h"
#include "game/presentation/PortraitSitter.h"

namespace {

// The most objects the scene held at any LateUpdate: a studio made for a
// picture lives from Update to the end of its frame.
class ObjectCountProbe : public eng::Component {
 public:
  int most = 0;
  void LateUpdate() override {
    most = std::max(most, static_cast<int>(gameObject()->scene()->objects().size()));
  }
};

// A headless run draws no pictures: every face is the stand-in, and nothing
// is built for one (no studio, no figure), with or without a null renderer.
class PortraitPictureTest : public game_testing::GameFixture,
                            public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (GetParam()) engine->AddSystem<eng::NullRenderer>();
  }
};

TEST_P(PortraitPictureTest, HeadlessFacesAreTheStandInAndBuildNothing) {
  eng::SceneObject* hud = Create("Hud");
  eng::Image* mine = game::FighterPortraits::Show(*Create("Mine", hud), game::FighterLook{});
  auto* theirs = Create("Theirs", hud)->AddComponent<eng::Image>();
  hud->AddComponent<game::OpponentPortrait>()->image = theirs;
  eng::SceneObject* opponent = Create("Opponent");
  opponent->AddComponent<game::PortraitSitter>();
  auto* probe = Create("Probe")->AddComponent<ObjectCountProbe>();
  const int before = static_cast<int>(scene().objects().size());
  Step(2);
  game::HealthSystem::onHealthChange.Raise(0.5f, opponent);
  Step(2);

  EXPECT_EQ(mine->sprite, game::FighterPortraits::StandIn());
  EXPECT_EQ(theirs->sprite, game::FighterPortraits::StandIn()) << "the touched opponent's face";
  EXPECT_EQ(probe->most, before);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PortraitPictureTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Null" : "None"; });

}  // namespace
