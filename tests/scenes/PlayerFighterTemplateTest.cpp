/*
 * Follows the player's fighter data from the JSON file into the spawned scene object. The first
 * tests check the shipped values, the refusal of bad documents and the fallback for an unreadable
 * file. The last one spawns a fighter from data set by hand and checks that the values, the attack
 * records and the controller reach the right components. The physics and combat parts sit on the
 * root object, while the skeleton, the animator and its bridge sit on a child.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/EngineFixture.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PlayerFighterData.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/PropData.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/PlayerMovement.h"
#include "game/fighters/UnitAnimator.h"
#include "game/fighters/UnitState.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;
using game::PlayerFighterData;
using nlohmann::json;

const fs::path kData = TURNBUCKLE_DATA_DIR;

TEST(PlayerFighterData, ShippedFileTunesTheJumpAndTheTimeOnTheFloor) {
  eng::LogCapture log;
  PlayerFighterData d = PlayerFighterData::Load(kData / PlayerFighterData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(d.maxHp, 100);
  EXPECT_FLOAT_EQ(d.JumpForce, 6.0f);
  EXPECT_FLOAT_EQ(d.KnockdownTimeout, 0.3f);
  EXPECT_EQ(d.knockdownHitCount, 3);
}

TEST(PlayerFighterData, BadDocumentsSayWhatIsWrong) {
  struct Bad {
    json doc;
    std::string problem;
  };
  // Field names are matched by case, so 'jumpForce' is unknown although 'JumpForce' exists.
  // 4294967297 is 2^32 + 1 and would turn into an acceptable 1 if it were cut to 32 bits before
  // the check; 99.5 must be refused, not rounded.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"jumpForce", 6}}, "unknown field 'jumpForce'"},
      {{{"maxHp", 0}}, "maxHp: expected a whole number from 1 to 100000"},
      {{{"maxHp", 99.5}}, "maxHp: expected a whole number from 1 to 100000"},
      {{{"maxHp", 4294967297}}, "maxHp: expected a whole number from 1 to 100000"},
      {{{"walkSpeed", "fast"}}, "walkSpeed: expected a number from 0 to 20"},
      {{{"walkSpeed", 1e6}}, "walkSpeed: expected a number from 0 to 20"},
      {{{"ZSpeed", 40}}, "ZSpeed: expected a number from 0 to 20"},  // out through a corner
      {{{"KnockbackForce", -1}}, "KnockbackForce: expected a number from 0 to 100"},
      {{{"JumpForce", 1e30}}, "JumpForce: expected a number from 0 to 100"},
  };
  for (const Bad& c : cases) {
    PlayerFighterData out;
    // A marker outside the accepted range of 0 to 100, so no document could have put it there. If
    // it is still in place after the call, the field was not written.
    out.JumpForce = -7.0f;
    EXPECT_EQ(PlayerFighterData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_EQ(out.JumpForce, -7.0f) << "nothing is taken from a bad document";
  }
  PlayerFighterData some;
  // An empty result means success. A document may name just some of the fields, and the others
  // keep what `some` held before the call.
  EXPECT_EQ(PlayerFighterData::FromJson({{"walkSpeed", 2.5}}, some), "");
  EXPECT_FLOAT_EQ(some.walkSpeed, 2.5f);
  EXPECT_FLOAT_EQ(some.JumpForce, 8.0f) << "a field left out keeps the component's value";
}

TEST(PlayerFighterData, UnreadableFileLogsOneLineAndKeepsTheDefaults) {
  eng::LogCapture log;
  PlayerFighterData d = PlayerFighterData::Load(kData / "no-such-fighter.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("player fighter: "), std::string::npos);
  // The built-in 8 and not the shipped 6, which tells the fallback apart from a load that found
  // the real file.
  EXPECT_FLOAT_EQ(d.JumpForce, 8.0f);
}

class PlayerFighterTemplateTest : public testing_support::EngineFixture {};

TEST_F(PlayerFighterTemplateTest, SpawnBuildsTheFighterFromItsData) {
  // The health of 120 and the jump of 5.5 differ from the shipped 100 and 6, and 5.5 also from the
  // built-in 8. A component left with its own values, or filled from the file, would therefore
  // fail below.
  PlayerFighterData build;
  build.maxHp = 120;
  build.JumpForce = 5.5f;
  build.walkSpeed = 2.5f;
  build.KnockbackForce = 3.5f;
  build.hitRecoveryTime = 0.35f;
  auto attacks = game::PlayerAttackData::Load(kData / game::PlayerAttackData::kFileName);
  auto controller = game::PlayerAnimatorController::Build(
      attacks, game::PropData::Load(kData / game::PropData::kFileName).ball);
  eng::SceneObject* p =
      game::PlayerFighterTemplate::Spawn(scene(), build, attacks, controller, {1, 0, 0});
  EXPECT_EQ(p->tag, "Player");
  EXPECT_EQ(p->layer, eng::LayerMask::NameToLayer("Player"));
  ASSERT_NE(p->GetComponent<eng::Rigidbody>(), nullptr);
  EXPECT_TRUE(p->GetComponent<eng::Rigidbody>()->freezeRotation());
  ASSERT_NE(p->GetComponent<eng::CapsuleCollider>(), nullptr);
  ASSERT_NE(p->GetComponent<game::UnitState>(), nullptr);
  EXPECT_EQ(p->GetComponent<game::HealthSystem>()->MaxHp, 120);
  // No frame is stepped after Spawn, so the current health has to be raised along with the maximum
  // while the fighter is being built.
  EXPECT_EQ(p->GetComponent<game::HealthSystem>()->CurrentHp, 120);
  auto* movement = p->GetComponent<game::PlayerMovement>();
  ASSERT_NE(movement, nullptr);
  EXPECT_FLOAT_EQ(movement->JumpForce, 5.5f);
  EXPECT_FLOAT_EQ(movement->walkSpeed, 2.5f);
  // CollisionLayer is a mask with one bit per layer, hence GetMask here, while the object's own
  // layer above is an index from NameToLayer.
  EXPECT_EQ(static_cast<int>(movement->CollisionLayer), eng::LayerMask::GetMask("Environment"));
  auto* combat = p->GetComponent<game::PlayerCombat>();
  ASSERT_NE(combat, nullptr);
  EXPECT_FLOAT_EQ(combat->KnockbackForce, 3.5f);
  EXPECT_FLOAT_EQ(combat->hitRecoveryTime, 0.35f);
  EXPECT_FLOAT_EQ(combat->KnockdownStandUpTime, game::PlayerAnimatorController::kStandUpTime);
  ASSERT_EQ(combat->PunchCombo.size(), 3u);
  // Compares the pointers, not the contents: combat must hold the very record that the attack data
  // holds, so an equal copy would fail.
  EXPECT_EQ(combat->PunchCombo[0], attacks.PunchCombo[0].record)
      << "records are shared, not copied";
  EXPECT_EQ(combat->GroundKickData, attacks.GroundKickData.record);
  // Searched for from the root downwards, since the bridge lives on the model; the check further
  // down makes sure it was not found on the root itself.
  auto* bridge = p->GetComponentInChildren<game::UnitAnimator>();
  ASSERT_NE(bridge, nullptr);
  EXPECT_NE(bridge->HitEffect, nullptr);
  EXPECT_NE(bridge->DefendEffect, nullptr);
  EXPECT_NE(bridge->DustEffectLand, nullptr);
  EXPECT_NE(bridge->DustEffectJump, nullptr);
  eng::SceneObject* model = bridge->gameObject();
  EXPECT_NE(model, p) << "the bridge sits on the model child";
  EXPECT_NE(model->GetComponent<eng::Skeleton>(), nullptr);
  // The animator must use the controller passed to Spawn, the same object and not one built anew.
  EXPECT_EQ(model->GetComponent<eng::Animator>()->controller, controller);
}

}  // namespace
}  // namespace scenetest
