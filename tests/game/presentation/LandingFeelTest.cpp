/*
 * Checks which fighter states make a landing effect throw dust and jolt the view. The fixture
 * holds one unit and a camera kick. Each case sets the unit's state, spawns the effect twice,
 * counts the bits thrown, then steps the scene to measure the kick. The state has to be set before
 * the spawn, because the bits are counted before another frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "engine/core/SceneTemplate.h"
#include "game/GameFixture.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitState.h"
#include "game/presentation/CameraKick.h"
#include "game/presentation/LandingFeel.h"
#include "game/presentation/SparkBurst.h"

namespace {

using game::UNITSTATE;

const eng::SceneTemplate kMatDust{
    "MatDust", [](eng::SceneObject& root) { root.AddComponent<game::SparkBurst>(); }};
const eng::SceneTemplate kLandingDust{"DustEffectLand", [](eng::SceneObject& root) {
                                        auto* feel = root.AddComponent<game::LandingFeel>();
                                        feel->dust = &kMatDust;
                                        feel->dustBits = 7;
                                      }};

class LandingFeelTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    unit = Create("Fighter");
    unit->AddComponent<game::UnitState>();
    unit->AddComponent<game::HealthSystem>();
    kick = Create("CameraKick", Create("Rig"))->AddComponent<game::CameraKick>();
    Step();
  }
  eng::SceneObject* unit = nullptr;
  game::CameraKick* kick = nullptr;
};

// A fighter going down throws dust off the mat and shudders the view; a
// jump coming back to the mat does neither. A fall's two dusts in one frame
// shudder once.
TEST_F(LandingFeelTest, AKnockDownThrowsDustAndShuddersTheViewAJumpsLandingDoesNot) {
  const struct {
    UNITSTATE state;
    bool down;
  } cases[] = {{UNITSTATE::LAND, false},
               {UNITSTATE::KNOCKDOWN, true},
               {UNITSTATE::KNOCKDOWNGROUNDED, true},
               {UNITSTATE::IDLE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    unit->GetComponent<game::UnitState>()->currentState = c.state;
    eng::Instantiate(&kLandingDust, {0.2f, 0.05f, 0.0f}, {1, 0, 0, 0});
    eng::Instantiate(&kLandingDust, {0.2f, 0.05f, 0.0f}, {1, 0, 0, 0});
    int bits = 0;
    // No Step has run since the spawns, so the bits must exist by the time Instantiate returns.
    // Each effect is tuned to 7 bits, yet the pair must total 7, not 14.
    for (auto* b : eng::FindObjectsOfType<game::SparkBurst>()) bits += b->bitCount();
    EXPECT_EQ(bits, c.down ? 7 : 0);
    float swing = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      // The peak of the absolute height is kept because the view may move either way and be back
      // at rest by the last frame.
      swing = std::max(swing, std::abs(kick->transform().localPosition().y));
    }
    EXPECT_EQ(swing > 0.01f, c.down) << swing;
    // The cases share one scene, so bits left over from this one would be added to the next count.
    StepSeconds(1.0);
  }
}

}  // namespace
