/*
 * Drives the player's movement with a stick vector and jump events over simulated frames and
 * checks velocity, state, facing and animator flags. Standing() settles a fighter with a known
 * facing; the test then sets the stick, runs frames and reads the result. Stick input acts only
 * when a frame runs, while a jump event changes the state at once. In the walking cases screen
 * right is world -X and stick up is world -Z, so a positive stick gives a negative velocity.
 * Looped cases destroy their fighter and run a frame before the next one starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/fighters/FighterFixture.h"

namespace {

using game::DIRECTION;
using game::INPUTACTION;
using game::UNITSTATE;
using game_testing::Fighter;

class PlayerMovementTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    Floor();
  }
  // A standing player facing `facing`, settled on the floor.
  Fighter Standing(DIRECTION facing = DIRECTION::Left) {
    Fighter f = MakePlayer();
    Frames(3);
    f.movement->SetDirection(facing);
    // After SetDirection the body would still need several frames to turn, so the matching
    // rotation is set at once. Its forward lies along z, with the opposite sign to the direction's
    // value, although walking goes along x.
    f.root->transform().SetRotation(
        eng::Rotation::LookRotation(glm::vec3(0.0f, 0.0f, -static_cast<float>(facing))));
    return f;
  }
  static void Jump() { game::InputManager::CombatInputEvent(INPUTACTION::JUMP); }
  // Frames until the player has left the ground after a jump.
  void UntilAirborne(Fighter& f) {
    // Leaving the ground takes some frames after the jump event. The cap of 20 turns a jump that
    // never happens into a failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && f.movement->isGrounded; ++i) Frames();
    ASSERT_FALSE(f.movement->isGrounded);
  }
  void UntilLanded(Fighter& f) {
    // LAND lasts only for the recovery time, so it is polled frame by frame; one long run could
    // step over it.
    for (int i = 0; i < 200 && f.currentState() != UNITSTATE::LAND; ++i) Frames();
    ASSERT_EQ(f.currentState(), UNITSTATE::LAND);
  }
  // Counts the take-off dust the bridge spawned.
  int dusts() {
    int n = 0;
    for (auto* o : eng::SceneObject::FindGameObjectsWithTag("JumpDust")) n += o != nullptr;
    return n;
  }
  // Gives each spawned object the tag that dusts() searches for. It has no effect until a test
  // assigns it to the bridge's DustEffectJump.
  eng::SceneTemplate jumpDust{"JumpDust", [](eng::SceneObject& o) { o.tag = "JumpDust"; }};
};

struct StickCase {
  const char* what;
  glm::vec2 hold;
  glm::vec2 then;
  glm::vec3 velocity;  // x and z; y is gravity's
  UNITSTATE state;
  DIRECTION facing;
};

TEST_F(PlayerMovementTest, StickOnTheGroundWalksOrIdles) {
  // Full speed is 3 along x and 1.5 along z, so the diagonal gives 0.7071 * 3 = 2.1213 and 0.7071
  // * 1.5 = 1.0607. Releasing stops the walk within a frame but keeps the facing gained while
  // holding.
  const StickCase cases[] = {
      {"holding right",
       {1.0f, 0.0f},
       {1.0f, 0.0f},
       {-3.0f, 0, 0},
       UNITSTATE::WALK,
       DIRECTION::Right},
      {"releasing", {1.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 0}, UNITSTATE::IDLE, DIRECTION::Right},
      {"diagonal",
       {0.7071f, 0.7071f},
       {0.7071f, 0.7071f},
       {-2.1213f, 0, -1.0607f},
       UNITSTATE::WALK,
       DIRECTION::Right},
      {"holding left",
       {-1.0f, 0.0f},
       {-1.0f, 0.0f},
       {3.0f, 0, 0},
       UNITSTATE::WALK,
       DIRECTION::Left},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fighter f = Standing(DIRECTION::Left);
    f.stick->dir = c.hold;
    Frames(20);
    f.stick->dir = c.then;
    Frames();
    EXPECT_NEAR(f.movement->fixedVelocity.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(f.movement->fixedVelocity.z, c.velocity.z, 1e-3f);
    // Walking keeps the body's own vertical speed and adds one 0.02 s step of gravity, 9.81 * 0.02
    // = 0.196 downward.
    EXPECT_NEAR(f.movement->fixedVelocity.y, f.rb->velocity().y - 9.81f * 0.02f, 0.05f);
    EXPECT_EQ(f.currentState(), c.state);
    EXPECT_EQ(f.movement->currentDirection, c.facing);
    Frames(20);  // the turn is done: the body looks along forward x -direction
    glm::vec3 forward = f.root->transform().forward();
    EXPECT_NEAR(forward.z, -static_cast<float>(c.facing), 1e-3f);
    if (c.state == UNITSTATE::WALK) {
      // The animator gets the combined ground speed, for the diagonal the length of (2.1213,
      // 1.0607), about 2.37.
      EXPECT_NEAR(f.animator->GetFloat("MovementSpeed"), glm::length(c.velocity), 0.05f);
    }
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerMovementTest, AWallAheadStopsAndIdlesButKeepsTheFacing) {
  // Centred at x = -0.6 and 0.2 thick, the box has its near face at -0.5, just in front of a
  // player at the origin.
  Box("Rope", glm::vec3(-0.6f, 1.0f, 0.0f), glm::vec3(0.2f, 2.0f, 4.0f), environmentLayer);
  Fighter f = Standing(DIRECTION::Left);
  f.stick->dir = glm::vec2(1.0f, 0.0f);
  Frames(10);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  EXPECT_FLOAT_EQ(f.movement->fixedVelocity.x, 0.0f);
  EXPECT_NEAR(f.root->transform().position().x, 0.0f, 1e-3f);
  EXPECT_EQ(f.movement->currentDirection, DIRECTION::Right);
  EXPECT_TRUE(f.movement->WallInFront());
  f.stick->dir = glm::vec2(-1.0f, 0.0f);  // away from it
  Frames(2);
  EXPECT_EQ(f.currentState(), UNITSTATE::WALK);
}

// The probe follows the stick, not the facing: a wall stops only the walk toward it.
TEST_F(PlayerMovementTest, AWallOnAnySideStopsOnlyTheWalkTowardIt) {
  struct WallCase {
    const char* side;
    glm::vec3 at;
    glm::vec2 toward;
  };
  const WallCase walls[] = {{"screen right, world -X", {-0.55f, 1.0f, 0.0f}, {1.0f, 0.0f}},
                            {"screen left, world +X", {0.55f, 1.0f, 0.0f}, {-1.0f, 0.0f}},
                            {"far side, world -Z", {0.0f, 1.0f, -0.55f}, {0.0f, 1.0f}},
                            {"near side, world +Z", {0.0f, 1.0f, 0.55f}, {0.0f, -1.0f}}};
  for (const WallCase& c : walls) {
    for (DIRECTION facing : {DIRECTION::Left, DIRECTION::Right}) {
      SCOPED_TRACE(std::string(c.side) +
                   (facing == DIRECTION::Left ? ", facing left" : ", facing right"));
      // The wall is thin along the axis the stick pushes and 4 long across it. With its centre at
      // 0.55 its face is 0.45 from the origin.
      const glm::vec3 size =
          c.toward.x != 0.0f ? glm::vec3(0.2f, 2.0f, 4.0f) : glm::vec3(4.0f, 2.0f, 0.2f);
      eng::SceneObject* wall = Box("Rope", c.at, size, environmentLayer);
      Fighter f = Standing(facing);
      f.stick->dir = c.toward;
      Frames(10);
      EXPECT_TRUE(f.movement->WallInFront());
      EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
      EXPECT_NEAR(glm::length(f.root->transform().position() * glm::vec3(1, 0, 1)), 0.0f, 1e-3f);
      f.stick->dir = -c.toward;
      Frames(2);
      EXPECT_FALSE(f.movement->WallInFront());
      EXPECT_EQ(f.currentState(), UNITSTATE::WALK);
      eng::Destroy(f.root);
      // The wall has to go too, or the next case would start with two of them around the player.
      eng::Destroy(wall);
      Frames();
    }
  }
}

// Pressed against the ropes (in the corner the bot once stood in for good),
// the body walks along them either way and away from them; only into them
// is it stopped.
TEST_F(PlayerMovementTest, PressedAgainstTheRopesItWalksAlongThem) {
  struct Walk {
    const char* name;
    glm::vec2 stick;
    bool walks;
  };
  const Walk walks[] = {{"along, screen right", {1.0f, 0.0f}, true},
                        {"along, screen left", {-1.0f, 0.0f}, true},
                        {"away from them", {0.0f, -1.0f}, true},
                        {"into them", {0.0f, 1.0f}, false}};
  for (const Walk& c : walks) {
    SCOPED_TRACE(c.name);
    // The far ropes, world -Z, their face where the body's side is.
    eng::SceneObject* rope = Box("Rope", glm::vec3(0.0f, 1.0f, -kRadius - 0.1f),
                                 glm::vec3(8.0f, 2.0f, 0.2f), environmentLayer);
    Fighter f = Standing();
    Frames();
    f.stick->dir = c.stick;
    Frames(10);
    EXPECT_EQ(f.currentState(), c.walks ? UNITSTATE::WALK : UNITSTATE::IDLE);
    // The body touches the ropes in all four cases, yet contact alone must not count as a wall
    // ahead; only the stick pointing into them does.
    EXPECT_EQ(f.movement->WallInFront(), !c.walks);
    eng::Destroy(f.root);
    eng::Destroy(rope);
    Frames();
  }
}

TEST_F(PlayerMovementTest, OutOfTheCameraViewThePlayerStops) {
  eng::SceneObject* cam = Create("Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition(glm::vec3(0.0f, 2.0f, -8.0f));
  cam->AddComponent<eng::Camera>();
  Fighter f = Standing(DIRECTION::Right);
  EXPECT_TRUE(f.movement->PlayerInsideCamViewArea());
  f.root->transform().SetPosition(glm::vec3(-40.0f, 0.0f, 0.0f));
  EXPECT_FALSE(f.movement->PlayerInsideCamViewArea());
  f.stick->dir = glm::vec2(1.0f, 0.0f);
  Frames();
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  EXPECT_FLOAT_EQ(f.movement->fixedVelocity.x, 0.0f);
  // Depth input out of view moves along the camera-to-player line times the input.
  f.stick->dir = glm::vec2(0.0f, 0.5f);
  Frames();
  // With the player near x = -40 and the camera at (0, 2, -8), the line is about (-40, -2, 8), so
  // a stick of 0.5 gives about -20 along x and 4 along z.
  glm::vec3 d = (f.root->transform().position() - cam->transform().position()) * 0.5f;
  EXPECT_NEAR(f.movement->fixedVelocity.x, d.x, 0.05f);
  EXPECT_NEAR(f.movement->fixedVelocity.z, d.z, 0.05f);
}

struct AirCase {
  const char* what;
  glm::vec2 stick;
  float changePerStep;
  DIRECTION facing;
};

TEST_F(PlayerMovementTest, AirControlRoundsTheStickAndAcceleratesToTheLimit) {
  // At 0.18 a frame, reaching 3 from rest takes 17 frames, so 25 are enough to reach the limit and
  // stay there. A stick x of 0.4 rounds to 0, which means no push and no turn.
  const AirCase cases[] = {{"full right", {1.0f, 0.0f}, -0.18f, DIRECTION::Right},
                           {"full left", {-1.0f, 0.0f}, 0.18f, DIRECTION::Left},
                           {"small right", {0.4f, 0.92f}, 0.0f, DIRECTION::Left}};
  for (const AirCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fighter f = Standing(DIRECTION::Left);
    Jump();
    UntilAirborne(f);
    f.stick->dir = c.stick;
    Frames();
    float previous = f.rb->velocity().x;
    EXPECT_FLOAT_EQ(f.rb->velocity().z, 0.0f) << "no depth jumping by default";
    for (int i = 0; i < 25; ++i) {
      Frames();
      float vx = f.rb->velocity().x;
      // Each step is compared with the previous reading, so small errors do not add up. The clamp
      // covers the step that would pass the limit: -2.88 - 0.18 = -3.06 becomes -3.
      float expected = glm::clamp(previous + c.changePerStep, -3.0f, 3.0f);
      EXPECT_NEAR(vx, expected, 1e-4f) << "step " << i;
      previous = vx;
    }
    if (c.changePerStep != 0.0f) {
      EXPECT_NEAR(std::abs(previous), 3.0f, 1e-4f);
    }
    EXPECT_EQ(f.movement->currentDirection, c.facing);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerMovementTest, JumpRisesLandsRecoversAndIdles) {
  Fighter f = Standing();
  // A known recovery time lets the checks at 0.08 s and 0.12 s after landing fall on either side
  // of its end.
  f.movement->landRecoveryTime = 0.1f;
  Jump();
  EXPECT_EQ(f.currentState(), UNITSTATE::JUMPING);
  EXPECT_TRUE(f.movement->jumpInProgress);
  // The state changes inside the event itself, but the animator makes its transition only when a
  // frame runs.
  EXPECT_EQ(f.animState(), "Idle");
  Frames();
  EXPECT_EQ(f.animState(), "JumpUp");
  EXPECT_TRUE(f.animator->GetBool("JumpInProgress"));
  UntilAirborne(f);
  EXPECT_NEAR(f.rb->velocity().y, 8.0f, 0.5f);
  EXPECT_FLOAT_EQ(f.rb->velocity().x, 0.0f);
  Frames(5);
  EXPECT_FALSE(f.animator->GetBool("isGrounded"));
  EXPECT_FALSE(f.animator->GetBool("Falling")) << "rising";
  while (f.rb->velocity().y > 0.0f) Frames();
  // The loop ends as soon as the upward speed is gone; one more frame lets the animator flag
  // follow.
  Frames();
  EXPECT_TRUE(f.animator->GetBool("Falling"));
  UntilLanded(f);
  EXPECT_FALSE(f.animator->GetBool("Falling"));
  EXPECT_FALSE(f.movement->jumpInProgress);
  EXPECT_FALSE(f.animator->GetBool("JumpInProgress"));
  EXPECT_FALSE(f.animator->GetBool("JumpKickActive"));
  double landed = eng::Time::time;
  RunTo(landed + 0.08);
  EXPECT_EQ(f.currentState(), UNITSTATE::LAND);
  RunTo(landed + 0.12);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

TEST_F(PlayerMovementTest, JumpDuringLandStartsAnotherButDuringJumpingIsIgnored) {
  Fighter f = Standing();
  f.bridge->DustEffectJump = &jumpDust;
  Jump();
  Jump();  // still grounded, but already JUMPING
  // Dust shows how many jumps were accepted: the second event leaves the count at 1, while the one
  // during LAND raises it to 2.
  EXPECT_EQ(dusts(), 1);
  UntilLanded(f);
  Jump();
  EXPECT_EQ(dusts(), 2);
  EXPECT_EQ(f.currentState(), UNITSTATE::JUMPING);
  UntilAirborne(f);
}

TEST_F(PlayerMovementTest, LandingRecoveryAlwaysEndsInIdle) {
  Fighter f = Standing();
  Jump();
  UntilAirborne(f);
  UntilLanded(f);
  // Leaving LAND early does not cancel the recovery, so when its time is up this state is replaced
  // by IDLE as well.
  f.state->SetState(UNITSTATE::HIT);  // a hit during the recovery
  RunTo(eng::Time::time + 0.12);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

TEST_F(PlayerMovementTest, NoMovementOutsideMovementStatesAndNoneAfterDeath) {
  Fighter f = Standing();
  // PUNCH is not a state that movement acts in, so a held stick must neither shift the body nor
  // change the state.
  f.state->SetState(UNITSTATE::PUNCH);
  f.stick->dir = glm::vec2(1.0f, 0.0f);
  Frames(5);
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH);
  EXPECT_NEAR(f.root->transform().position().x, 0.0f, 1e-3f);
  f.state->SetState(UNITSTATE::IDLE);
  // The stick is still fully to the right and IDLE would normally let it walk, so only death keeps
  // the player in place. The jump event is refused for the same reason.
  f.root->SendMessage("Death");
  Frames(5);
  Jump();
  EXPECT_TRUE(f.movement->isDead);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  EXPECT_NEAR(f.root->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, StartNamesTheFirstMissingPart) {
  struct Case {
    bool bridge, body, state, capsule;
    const char* line;
  };
  // The parts are looked up in the order animator, rigidbody, state, capsule. The first two rows
  // lack later parts as well, yet each row expects exactly one error, so the lookup must stop at
  // the first gap.
  const Case cases[] = {
      {false, false, false, false, "No animator found inside Unit"},
      {true, false, false, false, "No Rigidbody component found on Unit"},
      {true, true, false, true, "No UnitState component found on Unit"},
      {true, true, true, false, "No Capsule Collider found on Unit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The child model is added last, after the movement component. Building everything between
    // BeginBuild and EndBuild means the unit is complete, apart from the row's gaps, when its
    // first frame runs.
    engine->BeginBuild();
    eng::SceneObject* unit = Create("Unit");
    if (c.body) unit->AddComponent<eng::Rigidbody>();
    if (c.state) unit->AddComponent<game::UnitState>();
    if (c.capsule) unit->AddComponent<eng::CapsuleCollider>();
    unit->AddComponent<game::PlayerMovement>();
    if (c.bridge) Create("Model", unit)->AddComponent<game::UnitAnimator>();
    engine->EndBuild();
    // Clearing after the build leaves only what the first frame logs, which is when the missing
    // part is reported.
    log.Clear();
    Frames();
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == eng::LogLevel::Error;
    EXPECT_EQ(log.Count(c.line), 1);
    EXPECT_EQ(errors, 1);
    eng::Destroy(unit);
    Frames();
  }
}

}  // namespace
