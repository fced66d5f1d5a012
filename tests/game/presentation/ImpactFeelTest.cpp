#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"
#include "engine/core/Time.h"
#include "game/GameFixture.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitState.h"
#include "game/input/ControlSettings.h"
#include "game/presentation/CameraKick.h"
#include "game/presentation/FeelStrength.h"
#include "game/presentation/ImpactFeel.h"
#include "game/presentation/SparkBurst.h"

namespace {

using eng::Time;
using game::ImpactFeel;
using game::UNITSTATE;

const eng::SceneTemplate kSparks{
    "Sparks", [](eng::SceneObject& root) { root.AddComponent<game::SparkBurst>(); }};
const eng::SceneTemplate kSweat{
    "Sweat", [](eng::SceneObject& root) { root.AddComponent<game::SparkBurst>(); }};
const eng::SceneTemplate kFlash{"HitEffect", [](eng::SceneObject& root) {
                                  auto* feel = root.AddComponent<ImpactFeel>();
                                  feel->light = {3, 1.0f, 4, 0.05f, false};
                                  feel->heavy = {5, 1.5f, 6, 0.1f, true};
                                  feel->knockDown = {8, 2.0f, 9, 0.2f, true};
                                  feel->heavyDamage = 8;
                                  feel->sparks = &kSparks;
                                  feel->sweat = &kSweat;
                                }};

class ImpactFeelTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    struck = Unit("Struck", 0.0f);
    Unit("Striker", 1.1f);  // on the struck body's +X side
    kick = Create("CameraKick", Create("Rig"))->AddComponent<game::CameraKick>();
    Step();
  }
  eng::SceneObject* Unit(const char* name, float x) {
    eng::SceneObject* o = Create(name);
    o->transform().SetPosition({x, 0.0f, 0.0f});
    o->AddComponent<game::UnitState>();
    auto* health = o->AddComponent<game::HealthSystem>();
    health->MaxHp = health->CurrentHp = 100;
    return o;
  }
  // A blow as the fighters deal it: the flash first, then the damage and the
  // state it leaves, all in one frame.
  ImpactFeel* Land(int damage, UNITSTATE after) {
    eng::SceneObject* flash = eng::Instantiate(&kFlash, {0.0f, 1.2f, 0.0f}, {1, 0, 0, 0});
    struck->GetComponent<game::HealthSystem>()->CurrentHp -= damage;
    struck->GetComponent<game::UnitState>()->currentState = after;
    return flash->GetComponent<ImpactFeel>();
  }
  // Frames in a row that game time stands still, from the next one on.
  int HeldFrames() {
    int held = 0;
    for (int frame = 0; frame < 60; ++frame) {
      const double before = Time::time;
      Step();
      if (Time::time != before) break;
      ++held;
    }
    return held;
  }

  eng::SceneObject* struck = nullptr;
  game::CameraKick* kick = nullptr;
};

// Each weight of blow holds the fight for its own frames, sizes its flash and
// throws its sparks, and sweat from heavy blows on.
TEST_F(ImpactFeelTest, ABlowHoldsTheFightForItsWeightsFramesAndSizesItsEffects) {
  const struct {
    int damage;
    UNITSTATE after;
    ImpactFeel::Weight weight;
    int frames;
    float flash;
    int sparks;
    bool sweat;
  } cases[] = {
      {4, UNITSTATE::HIT, ImpactFeel::Weight::Light, 3, 1.0f, 4, false},
      {8, UNITSTATE::HIT, ImpactFeel::Weight::Heavy, 5, 1.5f, 6, true},
      {4, UNITSTATE::KNOCKDOWN, ImpactFeel::Weight::KnockDown, 8, 2.0f, 9, true},
      {30, UNITSTATE::DEATH, ImpactFeel::Weight::KnockDown, 8, 2.0f, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " points");
    struck->GetComponent<game::HealthSystem>()->CurrentHp = 100;
    ImpactFeel* feel = Land(c.damage, c.after);
    eng::Ref<eng::SceneObject> flash = feel->gameObject();
    EXPECT_EQ(HeldFrames(), c.frames);
    ASSERT_TRUE(flash);
    EXPECT_EQ(feel->weight(), c.weight);
    EXPECT_EQ(feel->struck(), struck);
    EXPECT_FLOAT_EQ(flash->transform().localScale().x, c.flash);
    int sparks = 0, sweat = 0;
    for (game::SparkBurst* b : eng::FindObjectsOfType<game::SparkBurst>()) {
      if (b->gameObject()->name == "Sparks") sparks += static_cast<int>(b->bitCount());
      if (b->gameObject()->name == "Sweat") sweat += static_cast<int>(b->bitCount());
    }
    EXPECT_EQ(sparks, c.sparks);
    EXPECT_EQ(sweat > 0, c.sweat);
    StepSeconds(1.0);  // the flash, the bursts and the kick are over
  }
}

// The flash and its sparks sit on the struck body's side that faces the
// striker, at the height the blow came in.
TEST_F(ImpactFeelTest, TheBlowsEffectsSpawnAtThePointOfContact) {
  ImpactFeel* feel = Land(4, UNITSTATE::HIT);
  const glm::vec3 contact(feel->surface, 1.2f, 0.0f);
  EXPECT_LT(glm::length(feel->transform().position() - contact), 1e-5f);
  Step();
  auto bursts = eng::FindObjectsOfType<game::SparkBurst>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_LT(glm::length(bursts[0]->transform().position() - contact), 1e-5f);
}

// The camera's kick grows with the blow's weight, and the player's calmer-screen
// setting scales it down.
TEST_F(ImpactFeelTest, TheCameraKicksByTheBlowsWeightScaledByTheShakeSetting) {
  const struct {
    int damage;
    UNITSTATE after;
    float shake;
    float peak;
  } cases[] = {{4, UNITSTATE::HIT, 1.0f, 0.05f},
               {8, UNITSTATE::HIT, 1.0f, 0.1f},
               {4, UNITSTATE::KNOCKDOWN, 1.0f, 0.2f},
               {4, UNITSTATE::KNOCKDOWN, 0.5f, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " points, shake " << c.shake);
    game::FeelStrength::shake = c.shake;
    Land(c.damage, c.after);
    float peak = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      peak = std::max(peak, glm::length(kick->transform().localPosition()));
    }
    EXPECT_GT(peak, c.peak * 0.85f);
    EXPECT_LE(peak, c.peak * 1.0001f);
    EXPECT_EQ(kick->transform().localPosition(), glm::vec3(0.0f)) << "back at rest";
    StepSeconds(1.0);
  }
  game::FeelStrength::shake = 1.0f;
}

// A flash where nobody stands is no blow: it holds nothing.
TEST_F(ImpactFeelTest, AFlashAwayFromAnyUnitHoldsNothing) {
  eng::Instantiate(&kFlash, {20.0f, 1.2f, 0.0f}, {1, 0, 0, 0});
  EXPECT_EQ(HeldFrames(), 0);
}

// The player's "reduce shake and flashes" setting: a knock-down still holds
// the fight for its frames (that is timing, not show), but its flash, its
// sparks and sweat are drawn at no size and the camera does not kick.
TEST_F(ImpactFeelTest, TheCalmerScreenSettingQuietsTheFlashTheSparksAndTheKick) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "as tuned");
    game::ControlSettings::SetReduceShakeAndFlashes(reduced);
    struck->GetComponent<game::HealthSystem>()->CurrentHp = 100;
    ImpactFeel* feel = Land(4, UNITSTATE::KNOCKDOWN);
    eng::Ref<eng::SceneObject> flash = feel->gameObject();
    EXPECT_EQ(HeldFrames(), 8);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->transform().localScale().x > 0.0f, !reduced) << "the flash";
    float biggest = 0.0f;
    for (game::SparkBurst* b : eng::FindObjectsOfType<game::SparkBurst>()) {
      for (const eng::Transform* bit : b->transform().children()) {
        biggest = std::max(biggest, bit->localScale().x);
      }
    }
    EXPECT_EQ(biggest > 0.0f, !reduced) << "sparks and sweat";
    float peak = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      peak = std::max(peak, glm::length(kick->transform().localPosition()));
    }
    EXPECT_EQ(peak > 0.0f, !reduced) << "the camera's kick";
    StepSeconds(1.0);
  }
  game::ControlSettings::SetReduceShakeAndFlashes(false);
}

}  // namespace
