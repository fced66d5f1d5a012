#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameFixture.h"
#include "game/content/PlayerFighters.h"
#include "game/content/PropData.h"
#include "game/content/PropTemplates.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/UnitState.h"
#include "game/input/InputManager.h"

namespace game_testing {
namespace {

using game::INPUTACTION;
using game::UNITSTATE;

// The first fighter of the roster as the game spawns it (its template, data,
// figure and animator controller) on a floor, facing Right (toward -X) as
// placed, with nothing else in the ring but what a test adds.
class ShippedFighterTest : public GameFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    GameFixture::SetUp();
    eng::LayerMask::RestoreDefaults();
    engine->AddSystem<eng::PhysicsWorld>();
    engine->AddSystem<eng::AnimationSystem>();
    game::PropTemplates::Register();
    game::PlayerFighters::Register();
    eng::SceneObject* floor = Create("Floor");
    floor->layer = eng::LayerMask::NameToLayer("Environment");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    player = eng::Instantiate(
        eng::Resources::LoadTemplate(std::string(game::PlayerFighters::kTemplatePrefix) + "1"));
    combat = player->GetComponent<game::PlayerCombat>();
    skeleton = player->GetComponentInChildren<eng::Skeleton>();
    RunFor(0.5);  // standing on the floor
  }
  void TearDown() override {
    GameFixture::TearDown();
    game::EnemyManager::enemyList.clear();
    game::EnemyManager::activeEnemies.clear();
    eng::LayerMask::RestoreDefaults();
  }

  void RunFor(double seconds) {
    const double until = eng::Time::time + seconds;
    while (eng::Time::time < until - kFrame * 0.5) Step(1, kFrame);
  }
  UNITSTATE state() const { return player->GetComponent<game::UnitState>()->currentState; }
  glm::vec3 Joint(std::string_view name) const { return skeleton->joint(name)->position(); }
  static void Punch() { game::InputManager::CombatInputEvent(INPUTACTION::PUNCH); }

  // Lays the pickup at the player's feet and takes it with a punch; returns
  // when the pickup is over, the weapon in hand.
  void TakeWeapon(const eng::SceneTemplate* pickup) {
    eng::Instantiate(pickup, player->transform().position() + glm::vec3(-0.3f, 0.1f, 0.0f),
                     glm::quat(1, 0, 0, 0));
    RunFor(0.2);
    ASSERT_TRUE(combat->itemInRange);
    Punch();
    ASSERT_EQ(state(), UNITSTATE::PICKUPITEM);
    RunFor(0.3);
    ASSERT_TRUE(combat->GetCurrentWeapon());
    ASSERT_EQ(state(), UNITSTATE::IDLE);
  }

  eng::SceneObject* player = nullptr;
  game::PlayerCombat* combat = nullptr;
  eng::Skeleton* skeleton = nullptr;
};

struct Armed {
  const char* name;
  const eng::SceneTemplate* (*pickup)();
  float duration;
};

// Read once the fixture has pointed the data folder at the shipped files.
std::vector<Armed> Weapons() {
  const game::PropData& props = game::PropData::Shipped();
  return {{"knife", game::PropTemplates::KnifePickup, props.knife.attack->duration},
          {"bat", game::PropTemplates::BatPickup, props.bat.attack->duration},
          {"ball", game::PropTemplates::BallPickup, props.ball.attack->duration}};
}

// The pickup's animation runs on after the pickup itself has ended: a swing
// begun then leaves it, and must still last its whole time.
TEST_F(ShippedFighterTest, ASwingJustAfterAPickupLastsItsWholeTime) {
  for (const Armed& w : Weapons()) {
    SCOPED_TRACE(w.name);
    TakeWeapon(w.pickup());
    RunFor(0.05);
    Punch();
    ASSERT_EQ(state(), UNITSTATE::USEWEAPON);
    for (double t = kFrame; t < w.duration - 0.02; t += kFrame) {
      Step(1, kFrame);
      ASSERT_EQ(state(), UNITSTATE::USEWEAPON) << "cut short " << t << " s into the swing";
    }
    RunFor(0.05);
    EXPECT_EQ(state(), UNITSTATE::IDLE);
    RunFor(0.6);  // whatever is left of the weapon is gone
    combat->currentWeapon = nullptr;
  }
}

// The held weapon hangs from the right fist: it is there when taken and
// stays there through a swing that carries the fist forward.
TEST_F(ShippedFighterTest, AHeldWeaponSitsInTheFistAndSwingsWithIt) {
  for (const Armed& w : Weapons()) {
    SCOPED_TRACE(w.name);
    TakeWeapon(w.pickup());
    eng::SceneObject* held = combat->GetCurrentWeapon()->playerHand.get();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->transform().IsChildOf(skeleton->joint(eng::Skeleton::kHandR)));
    const glm::vec3 before = Joint(eng::Skeleton::kHandR);
    EXPECT_LT(glm::distance(held->transform().position(), before), 0.12f);
    Punch();
    float farthest = 0.0f;
    for (double t = 0.0; t < w.duration * 0.6; t += kFrame) {
      Step(1, kFrame);
      if (!combat->GetCurrentWeapon()) break;  // the ball is thrown
      const glm::vec3 fist = Joint(eng::Skeleton::kHandR);
      farthest = std::max(farthest, glm::distance(fist, before));
      ASSERT_LT(glm::distance(held->transform().position(), fist), 0.12f) << t << " s in";
    }
    EXPECT_GT(farthest, 0.2f) << "the swing moves the fist";
    RunFor(1.0);
    combat->currentWeapon = nullptr;
  }
}

// A blocked blow flashes where the guard meets it: in front of the head and
// the fists, on the attacker's side, never on the defender's own line.
TEST_F(ShippedFighterTest, ABlockedBlowFlashesInFrontOfTheGuard) {
  game::InputManager::OnDefendButtonPress(true);
  RunFor(0.3);
  ASSERT_EQ(state(), UNITSTATE::DEFEND);
  eng::SceneObject* attacker = Create("Attacker");
  attacker->transform().SetPosition(player->transform().position() + glm::vec3(-0.9f, 0, 0));
  game::DamageObject blow;
  blow.inflictor = attacker;
  blow.damage = 5;
  combat->Hit(blow);
  eng::SceneObject* flash = eng::SceneObject::Find("DefendEffect");
  ASSERT_NE(flash, nullptr);
  const float x = flash->transform().position().x;
  const float fists = std::min(Joint(eng::Skeleton::kHandL).x, Joint(eng::Skeleton::kHandR).x);
  EXPECT_LT(x, Joint(eng::Skeleton::kHead).x) << "ahead of the head, toward the attacker";
  EXPECT_LT(x, fists) << "ahead of the fists";
  EXPECT_GT(x, fists - 0.25f) << "at the guard, not out at the attacker";
  game::InputManager::OnDefendButtonPress(false);
}

// Knocked down, the body is thrown, falls back-first, lands, bounces once and
// settles, then stands up: the figure never drops toward its feet in one frame
// (the old landing laid it flat from the height of the ropes in two), and its
// pelvis comes off the mat once after it first reaches it.
TEST_F(ShippedFighterTest, AKnockDownTumblesToTheMatWithoutAOneFrameDrop) {
  eng::SceneObject* attacker = Create("Attacker");
  attacker->transform().SetPosition({-1.0f, 0, 0});
  game::DamageObject blow(10, attacker);
  blow.knockDown = true;
  combat->Hit(blow);
  float last = Joint(eng::Skeleton::kPelvis).y;
  float lastOverFeet = last - player->transform().position().y;
  float biggestDrop = 0.0f, lowest = last;
  bool landed = false;
  int bounces = 0;
  bool rising = false;
  for (int frame = 0; frame < 150 && state() != UNITSTATE::STANDUP; ++frame) {
    Step(1, kFrame);
    const float y = Joint(eng::Skeleton::kPelvis).y;
    // Over the body's own fall, which the physics makes (10 cm a frame at the end).
    const float overFeet = y - player->transform().position().y;
    biggestDrop = std::max(biggestDrop, lastOverFeet - overFeet);
    lastOverFeet = overFeet;
    lowest = std::min(lowest, y);
    landed = landed || y < 0.25f;
    if (landed && y > last + 0.005f && !rising) ++bounces, rising = true;
    if (y < last) rising = false;
    last = y;
  }
  EXPECT_EQ(state(), UNITSTATE::STANDUP);
  EXPECT_TRUE(landed) << "down on the mat";
  EXPECT_LT(lowest, 0.2f);
  EXPECT_LT(biggestDrop, 0.12f) << "metres in one frame";
  EXPECT_EQ(bounces, 1);
}

}  // namespace
}  // namespace game_testing
