#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"
#include "engine/animation/PathMover.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng::testing {
namespace {

class PathMoverTest : public AnimationFixture {
 protected:
  PathMover* Walker(PathMover::Mode mode) {
    SceneObject* o = CreateObject("MenuFighter");
    receiver = o->AddComponent<Receiver>();
    auto* mover = o->AddComponent<PathMover>();
    mover->waypoints = {{4, 0, 0}, {4, 0, 4}};
    mover->speed = 2.0f;
    mover->mode = mode;
    mover->waypointMessage = "Hit";
    return mover;
  }
  Receiver* receiver = nullptr;
};

TEST_F(PathMoverTest, StopsWhereItIsAndResumesFromThere) {
  PathMover* mover = Walker(PathMover::Mode::Once);
  Transform& t = mover->transform();
  Frames(30);  // Start sets it off at the beginning of the first frame: 1 unit
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);

  mover->Stop();
  Frames(60);
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
  EXPECT_FALSE(mover->isMoving());

  mover->Resume();
  Frames(60);  // 2 more units towards the same waypoint
  EXPECT_NEAR(t.position().x, 3.0f, 1e-3f);
  EXPECT_EQ(mover->targetIndex(), 0);
  EXPECT_EQ(receiver->hits, 0);
}

TEST_F(PathMoverTest, CarriesOverCornersAndFacesTheWayItWalks) {
  PathMover* mover = Walker(PathMover::Mode::Once);
  Transform& t = mover->transform();
  Frames(150);  // 5 units: round the corner at (4, 0, 0), 1 unit towards +Z
  EXPECT_NEAR(t.position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(t.position().z, 1.0f, 1e-3f);
  EXPECT_EQ(receiver->hits, 1);
  EXPECT_NEAR(Rotation::Angle(t.rotation(), Rotation::LookRotation({0, 0, 1})), 0.0f, 0.01f);

  Frames(120);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 4));
  EXPECT_FALSE(mover->isMoving());
  EXPECT_EQ(receiver->hits, 2);
  mover->Resume();
  Frames(10);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 4)) << "a finished path stays finished";
}

TEST_F(PathMoverTest, LoopAndPingPongTurnBack) {
  struct Case {
    PathMover::Mode mode;
    glm::vec3 after;  // 14 units of walking from the origin
  };
  // 12 units reach the last waypoint (0, 0, 4); 2 more go back to the first or the one before.
  const float diagonal = 2.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {PathMover::Mode::Loop, {diagonal, 0, 4 - diagonal}},
      {PathMover::Mode::PingPong, {2, 0, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    PathMover* mover = Walker(k.mode);
    mover->waypoints.push_back({0, 0, 4});
    Frames(420);
    glm::vec3 p = mover->transform().position();
    EXPECT_NEAR(p.x, k.after.x, 1e-2f);
    EXPECT_NEAR(p.z, k.after.z, 1e-2f);
  }
}

}  // namespace
}  // namespace eng::testing
