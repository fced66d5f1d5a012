/*
 * Builds the player's animator controller from the shipped attack records and the ball's prop
 * data, then inspects the result without playing it: the parameters and their types, the clips'
 * lengths and events, and the behaviours attached to states. An attack's trigger name is looked up
 * both as a parameter and as a state, which is how the tests get from a record to its clip. The
 * records must therefore be loaded, and retuned where a test wants that, before Build is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PropData.h"
#include "game/fighters/StateMachineFunctions.h"

namespace scenetest {
namespace {

using eng::AnimatorParameterType;
using game::PlayerAttackData;

// Reads the file afresh on every call, so a test can retune its attacks without changing what
// another test sees.
PlayerAttackData Shipped() {
  return PlayerAttackData::Load(std::filesystem::path(TURNBUCKLE_DATA_DIR) / "player-attacks.json");
}

game::PropData Props() {
  return game::PropData::Load(std::filesystem::path(TURNBUCKLE_DATA_DIR) / "props.json");
}

TEST(PlayerAnimatorController, HasEveryParameterMovementAndCombatWrite) {
  PlayerAttackData attacks = Shipped();
  auto c = game::PlayerAnimatorController::Build(attacks, Props().ball);
  struct Expected {
    std::string name;
    AnimatorParameterType type;
  };
  std::vector<Expected> expected = {{"isGrounded", AnimatorParameterType::Bool},
                                    {"Falling", AnimatorParameterType::Bool},
                                    {"MovementSpeed", AnimatorParameterType::Float},
                                    {"JumpInProgress", AnimatorParameterType::Bool},
                                    {"JumpUp", AnimatorParameterType::Trigger},
                                    {"JumpKickActive", AnimatorParameterType::Bool},
                                    {"Defend", AnimatorParameterType::Bool},
                                    {"Death", AnimatorParameterType::Bool},
                                    {"Hit1", AnimatorParameterType::Trigger},
                                    {"Hit2", AnimatorParameterType::Trigger},
                                    {"KnockDown_Up", AnimatorParameterType::Trigger},
                                    {"KnockDown_Down", AnimatorParameterType::Trigger},
                                    {"KnockDown_End", AnimatorParameterType::Trigger},
                                    {"StandUp", AnimatorParameterType::Trigger},
                                    {"Pickup", AnimatorParameterType::Trigger},
                                    {"comp", AnimatorParameterType::Bool}};
  // The attack triggers are taken from the records instead of being spelled out, so renaming one
  // in the data file moves this expectation along with it.
  for (const auto* chain : {&attacks.PunchCombo, &attacks.KickCombo}) {
    for (const auto& a : *chain)
      expected.push_back({a.record->animTrigger, AnimatorParameterType::Trigger});
  }
  for (const auto* a : {&attacks.JumpKickData, &attacks.GroundPunchData, &attacks.GroundKickData}) {
    expected.push_back({a->record->animTrigger, AnimatorParameterType::Trigger});
  }
  for (const Expected& e : expected) {
    const int i = c->FindParameter(e.name);
    // A negative index means there is no such parameter; the assert stops the test before that
    // index reaches parameters().
    ASSERT_GE(i, 0) << e.name;
    EXPECT_EQ(c->parameters()[i].type, e.type) << e.name;
  }
}

// The clip's hit frame is the record's: Check4Hit once, at the hit time, in
// a clip as long as the record lasts.
TEST(PlayerAnimatorController, AttackClipsHitAtTheRecordsHitTime) {
  PlayerAttackData attacks = Shipped();
  // This has to come before Build, which is given the attacks and lays out the clips. A hit time
  // fixed in the controller's code would fail here, as it could not follow the new 0.21.
  attacks.PunchCombo[1].hitTime = 0.21f;  // a retuned record moves its clip's hit frame
  auto c = game::PlayerAnimatorController::Build(attacks, Props().ball);
  // These point into `attacks`, so it must stay alive and its chains must not grow while the list
  // is in use. The jump kick is left out because its clip carries no Check4Hit, as the last loop
  // of the test confirms.
  std::vector<const PlayerAttackData::Attack*> all = {&attacks.GroundPunchData,
                                                      &attacks.GroundKickData};
  for (const auto* chain : {&attacks.PunchCombo, &attacks.KickCombo}) {
    for (const auto& a : *chain) all.push_back(&a);
  }
  for (const PlayerAttackData::Attack* a : all) {
    const eng::AnimatorState* s = c->state(a->record->animTrigger);
    ASSERT_NE(s, nullptr) << a->record->animTrigger;
    EXPECT_FLOAT_EQ(s->clip->length, a->record->duration) << a->record->animTrigger;
    // The time check inside the loop passes trivially for a clip without the event, so the count
    // is what proves that there is one hit and not none or two.
    int hits = 0;
    for (const auto& e : s->clip->events()) {
      if (e.function != "Check4Hit") continue;
      ++hits;
      EXPECT_FLOAT_EQ(e.time, a->hitTime) << a->record->animTrigger;
    }
    EXPECT_EQ(hits, 1) << a->record->animTrigger;
  }
  // The jump kick's hits come from the combat's routine, once per target.
  for (const auto& e : c->state("JumpKick")->clip->events()) EXPECT_NE(e.function, "Check4Hit");
}

// Each weapon's trigger leads somewhere; the ball's throw lets the projectile go.
TEST(PlayerAnimatorController, EveryWeaponSwingsOrThrows) {
  const game::PropData props = Props();
  auto c = game::PlayerAnimatorController::Build(Shipped(), props.ball);
  // All three weapons are checked although Build is handed only the ball: the triggers of the
  // knife and the bat have to be in the controller as well.
  for (const auto* w : {&props.knife, &props.bat, &props.ball}) {
    const int i = c->FindParameter(w->attack->animTrigger);
    ASSERT_GE(i, 0) << w->weaponName;
    EXPECT_EQ(c->parameters()[i].type, AnimatorParameterType::Trigger) << w->weaponName;
    EXPECT_NE(c->state(w->attack->animTrigger), nullptr) << w->weaponName;
  }
  const eng::AnimatorState* t = c->state(props.ball.attack->animTrigger);
  EXPECT_FLOAT_EQ(t->clip->length, props.ball.attack->duration);
  // Exactly one event also means that the throw has no Check4Hit of its own, and it makes the
  // index 0 below valid.
  ASSERT_EQ(t->clip->events().size(), 1u);
  EXPECT_EQ(t->clip->events()[0].function, "SpawnProjectile");
  EXPECT_FLOAT_EQ(t->clip->events()[0].time, props.ball.hitTime);
}

// Every blow, reaction, block and the pickup carries the hook, switched off:
// a "Ready" on leaving them would free the player in the middle of the next
// chain step, a weapon swing, a reaction or a knock-down. The combat times
// each of them itself.
TEST(PlayerAnimatorController, NoStateSaysReadyWhenLeft) {
  PlayerAttackData attacks = Shipped();
  auto c = game::PlayerAnimatorController::Build(attacks, Props().ball);
  enum class Hook { None, Off, On };
  // Gives None both for a state that does not exist and for one without the hook. The first list
  // below demands Off, so a missing state fails there by itself; the second accepts None and has
  // to assert that the state exists.
  auto hook = [&](const std::string& state) {
    eng::AnimatorState* s = c->state(state);
    if (!s) return Hook::None;
    // `behaviours` holds factories, not instances: each call makes a new behaviour, owned by `b`
    // until the end of the pass. The flag read from it is thus the one a freshly made behaviour
    // starts with.
    for (const auto& make : s->behaviours) {
      auto b = make();
      if (auto* f = dynamic_cast<game::StateMachineFunctions*>(b.get())) {
        return f->NotifyAnimatorOnFinish ? Hook::On : Hook::Off;
      }
    }
    return Hook::None;
  };
  for (const char* s : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Kick3", "GroundPunch",
                        "GroundKick", "Hit1", "Hit2", "Defend", "Pickup"}) {
    EXPECT_EQ(hook(s), Hook::Off) << s;
  }
  // These states may carry the hook switched off or not at all; only a hook that is switched on
  // fails.
  for (const char* s : {"Idle", "Walk", "JumpUp", "Fall", "Land", "JumpKick", "KnockDownUp",
                        "KnockDownDown", "KnockDownEnd", "Death", "Victory"}) {
    ASSERT_NE(c->state(s), nullptr) << s;
    EXPECT_NE(hook(s), Hook::On) << s;
  }
}

}  // namespace
}  // namespace scenetest
