#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "SceneRun.h"
#include "ScreenBox.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/content/TouchControlsScreen.h"
#include "game/fighters/PlayerMovement.h"
#include "game/presentation/CameraFollow.h"

namespace scenetest {
namespace {

// The share of the picture's height a figure's body covers, and where its
// middle falls across the picture (0 left ... 1 right).
struct Framing {
  float share = 0.0f;
  float across = 0.0f;
  float bottom = 0.0f;  // the figure's lowest point, 0 top ... 1 bottom
};

Framing Frame(const eng::SceneObject& figure) {
  const eng::Camera* camera = eng::Camera::main();
  const eng::Rect box = ScreenBox(figure);
  const glm::vec2 origin(camera->pixelOrigin());
  const float w = static_cast<float>(camera->pixelWidth());
  const float h = static_cast<float>(camera->pixelHeight());
  return {box.height() / h, ((box.min.x + box.max.x) * 0.5f - origin.x) / w,
          (box.max.y - origin.y) / h};
}

// The training ring: the player squares up to the sparring partner, who
// throws a blow every few seconds; a one-to-one exchange as a phone shows it.
TEST_F(SceneRun, InAOneToOneExchangeTheFightersFillNearlyHalfThePicture) {
  Framing player, partner;
  bool measured = false;
  eng::FrameHooks::Set("framing", [&](eng::GameHost&) {
    if (measured || eng::Time::runTime() < 3.0) return;
    eng::SceneObject* p = eng::SceneObject::FindWithTag("Player");
    eng::SceneObject* d = eng::SceneObject::FindWithTag("Enemy");
    ASSERT_TRUE(p && d && eng::Camera::main());
    player = Frame(*p);
    partner = Frame(*d);
    measured = true;
  });
  ASSERT_EQ(Run(Training("at 1.5 press PUNCH\nat 2.2 press KICK\nat 3.2 quit\n")), 0);
  eng::FrameHooks::Remove("framing");
  ASSERT_TRUE(measured);
  std::printf(
      "framing: player %.3f of the height at %.2f across (feet at %.2f), partner %.3f at %.2f\n",
      player.share, player.across, player.bottom, partner.share, partner.across);
  EXPECT_GE(player.share, 0.45f);
  EXPECT_GE(partner.share, 0.45f);
  for (const Framing& f : {player, partner}) {
    EXPECT_GT(f.across, 0.15f) << "in the picture, clear of its left edge";
    EXPECT_LT(f.across, 0.85f) << "in the picture, clear of its right edge";
    EXPECT_LT(f.bottom, 1.0f) << "feet in the picture";
  }
}

// Where the rules let the player walk, seen from the rig pinned as the far
// end's wave pins it (X 2.2) with the player at the near ropes, facing the
// far end: how far toward the near side (world -X) the step ahead may lie
// and still count as in view. The level-6 stall was this edge following the
// close picture: the player stood out of "view" at (-3.7, -2.2), where only
// depth input moves a body, and that pushed it into the corner.
float NearEdgeOfTheWalk(eng::SceneObject& player) {
  auto* movement = player.GetComponent<game::PlayerMovement>();
  auto* rig = eng::FindObjectOfType<game::CameraFollow>();
  if (!movement || !rig) return 0.0f;
  const glm::vec3 at = rig->transform().position();
  rig->transform().SetPosition({2.2f, at.y, at.z});
  movement->SetDirection(game::DIRECTION::Left);
  float edge = 2.2f;
  for (float x = 2.2f; x > -12.0f; x -= 0.05f) {
    player.transform().SetPosition({x, 0.0f, -2.2f});
    if (!movement->PlayerInsideCamViewArea()) break;
    edge = x;
  }
  rig->transform().SetPosition(at);
  return edge;
}

struct Window {
  const char* name;
  int width, height;
  glm::vec4 insets{0.0f};  // a phone's cutouts: left, top, right, bottom
};

class WalkableViewTest : public SceneRun, public testing::WithParamInterface<Window> {};

TEST_P(WalkableViewTest, TheWalkStaysWhereTheFightWasTunedWhateverThePictureAndScreen) {
  const Window& window = GetParam();
  float edge = 0.0f;
  eng::FrameHooks::Set("walk", [&](eng::GameHost&) {
    if (edge != 0.0f || eng::Time::runTime() < 1.0) return;
    eng::SceneObject* p = eng::SceneObject::FindWithTag("Player");
    ASSERT_TRUE(p);
    edge = NearEdgeOfTheWalk(*p);
  });
  eng::HostOptions o = Training("at 1.5 quit\n");
  o.windowWidth = window.width;
  o.windowHeight = window.height;
  o.viewAspect = 16.0f / 9.0f;
  ASSERT_EQ(Run(o), 0);
  eng::FrameHooks::Remove("walk");
  std::printf("walk at %dx%d: in view down to X %.2f\n", window.width, window.height, edge);
  // The lens the fight was tuned with (42 degrees, 16:9, 8.5 m back, 3.2 m
  // up) reaches past the near ropes; so at every screen shape.
  EXPECT_LT(edge, -3.7f) << "the near ropes are inside the walk";
  EXPECT_NEAR(edge, -6.65f, 0.1f) << "the same edge as the tuned lens, on this screen too";
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkableViewTest,
                         testing::Values(Window{"phone", 915, 412}, Window{"hd", 1280, 720},
                                         Window{"wide", 2400, 1080}),
                         [](const testing::TestParamInfo<Window>& info) {
                           return std::string(info.param.name);
                         });

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Exchange {
  eng::Rect player, partner;
  std::vector<std::pair<std::string, eng::Rect>> controls;
  bool measured = false;
};

class PhoneFramingTest : public SceneRun, public testing::WithParamInterface<Window> {};

// The one-to-one exchange of the training ring at a phone's size, once the
// framing has settled on it: the two fighters tall in the picture, both in
// it with room to spare at the sides, and the player's body clear of the
// thumbs' controls (the stick and the buttons).
TEST_P(PhoneFramingTest, TheExchangeFillsTheHeightInViewAndClearOfTheThumbs) {
  const Window& window = GetParam();
  Exchange seen;
  eng::FrameHooks::Set("phone", [&](eng::GameHost&) {
    if (seen.measured || eng::Time::runTime() < 3.0) return;
    eng::SceneObject* p = eng::SceneObject::FindWithTag("Player");
    eng::SceneObject* d = eng::SceneObject::FindWithTag("Enemy");
    ASSERT_TRUE(p && d && eng::Camera::main());
    seen.player = ScreenBox(*p);
    seen.partner = ScreenBox(*d);
    for (const char* name : game::TouchControlsScreen::kWidgets) {
      eng::SceneObject* control = eng::SceneObject::Find(name);
      if (!control || !control->activeInHierarchy()) continue;
      if (auto* rect = control->GetComponent<eng::RectTransform>())
        seen.controls.emplace_back(name, rect->screenRect());
    }
    seen.measured = true;
  });
  eng::HostOptions o = Training("at 1.5 press PUNCH\nat 2.2 press KICK\nat 3.2 quit\n");
  o.headless = false;  // a window of the phone's size; a headless run keeps 1280x720
  o.safeInsets = window.insets;
  o.windowWidth = window.width;
  o.windowHeight = window.height;
  o.viewAspect = 16.0f / 9.0f;
  ASSERT_EQ(Run(o), 0);
  eng::FrameHooks::Remove("phone");
  ASSERT_TRUE(seen.measured);
  const float w = static_cast<float>(window.width), h = static_cast<float>(window.height);
  std::printf("%dx%d: player %.3f of the height, x %.2f-%.2f, y %.2f-%.2f; partner %.3f, x %.2f-%.2f\n",
              window.width, window.height, seen.player.height() / h, seen.player.min.x / w,
              seen.player.max.x / w, seen.player.min.y / h, seen.player.max.y / h,
              seen.partner.height() / h, seen.partner.min.x / w, seen.partner.max.x / w);
  EXPECT_GE(seen.player.height() / h, 0.45f);
  EXPECT_GE(seen.partner.height() / h, 0.45f);
  for (const eng::Rect& f : {seen.player, seen.partner}) {
    EXPECT_GT(f.min.x / w, 0.05f) << "in the picture with room at its left";
    EXPECT_LT(f.max.x / w, 0.95f) << "in the picture with room at its right";
    EXPECT_GT(f.min.y, 0.0f) << "the head in the picture";
    EXPECT_LT(f.max.y, h) << "the feet in the picture";
  }
  EXPECT_FALSE(seen.controls.empty()) << "the touch controls show";
  for (const auto& [name, rect] : seen.controls) {
    std::printf("  %s x %.2f-%.2f, y %.2f-%.2f\n", name.c_str(), rect.min.x / w, rect.max.x / w,
                rect.min.y / h, rect.max.y / h);
    EXPECT_FALSE(Overlap(seen.player, rect)) << "the player clear of " << name;
    EXPECT_GE(rect.min.x, window.insets.x) << name << " clear of the left cutout";
    EXPECT_LE(rect.max.x, w - window.insets.z) << name << " clear of the right cutout";
    EXPECT_LE(rect.max.y, h - window.insets.w) << name << " above the rounded bottom";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PhoneFramingTest,
                         testing::Values(Window{"phone", 915, 412}, Window{"hd", 1280, 720},
                                         Window{"wide", 2400, 1080},
                                         Window{"notched", 2400, 1080, {96, 0, 96, 36}}),
                         [](const testing::TestParamInfo<Window>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace scenetest
