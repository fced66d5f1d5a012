#include <algorithm>
#include <cstdio>
#include <string>

#include <glm/glm.hpp>

#include "SceneRun.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/PlayerMovement.h"
#include "game/presentation/CameraFollow.h"

namespace scenetest {
namespace {

// The share of the picture's height a figure's meshes cover, and where its
// middle falls across the picture (0 left ... 1 right), from the corners of
// every mesh's bounds under it as the main camera projects them.
struct Framing {
  float share = 0.0f;
  float across = 0.0f;
  float bottom = 0.0f;  // the figure's lowest point, 0 top ... 1 bottom
};

Framing Frame(const eng::SceneObject& figure) {
  const eng::Camera* camera = eng::Camera::main();
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const eng::MeshRenderer* r : figure.GetComponentsInChildren<eng::MeshRenderer>()) {
    if (!r->mesh || !r->enabled()) continue;
    const glm::vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 local(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
      const glm::vec3 world = r->transform().localToWorldMatrix() * glm::vec4(local, 1.0f);
      const glm::vec3 screen = camera->WorldToScreenPoint(world);
      lo = glm::min(lo, glm::vec2(screen));
      hi = glm::max(hi, glm::vec2(screen));
    }
  }
  const float w = static_cast<float>(camera->pixelWidth());
  const float h = static_cast<float>(camera->pixelHeight());
  return {(hi.y - lo.y) / h, (lo.x + hi.x) * 0.5f / w, hi.y / h};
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

}  // namespace
}  // namespace scenetest
