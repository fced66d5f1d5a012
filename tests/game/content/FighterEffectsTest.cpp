/*
 * Spawns the hit, guard and dust effects with the reduced-flashes setting on or off, and checks
 * whether the new object has a mesh renderer. The setting lives in the preferences, so these are
 * closed between cases and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/audio/TimeToLive.h"
#include "game/content/FighterEffects.h"
#include "game/input/ControlSettings.h"

namespace {

class FighterEffectsTest : public game_testing::GameFixture {
 protected:
  void TearDown() override {
    eng::Prefs::Close();
    GameFixture::TearDown();
  }
};

// Reduced, a flash still comes and goes but is not drawn; dust is no flash.
TEST_F(FighterEffectsTest, ReducedFlashesAreNotDrawnAndDustStill) {
  struct Case {
    const eng::SceneTemplate* effect;
    bool reduced;
    bool drawn;
  };
  const Case cases[] = {{game::FighterEffects::HitFlash(), false, true},
                        {game::FighterEffects::HitFlash(), true, false},
                        {game::FighterEffects::DefendFlash(), true, false},
                        {game::FighterEffects::Dust(), true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.effect->name << (c.reduced ? " reduced" : ""));
    eng::Prefs::Close();
    // Must be set before the effect is instantiated, since the object is examined straight after
    // that, with no frame run in between.
    game::ControlSettings::SetReduceShakeAndFlashes(c.reduced);
    eng::SceneObject* o = eng::Instantiate(c.effect, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<eng::MeshRenderer>() != nullptr, c.drawn);
    // Expected in each case: an effect that is not drawn must still run out like one that is.
    EXPECT_NE(o->GetComponent<game::TimeToLive>(), nullptr);
  }
}

}  // namespace
