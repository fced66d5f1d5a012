#include <algorithm>
#include <cstdio>

#include <glm/glm.hpp>

#include "SceneRun.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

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

}  // namespace
}  // namespace scenetest
