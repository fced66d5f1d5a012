#include "game/content/PlayerAnimatorController.h"

#include <string>

#include "game/content/PlayerAnimations.h"
#include "game/content/PropTemplates.h"
#include "game/fighters/StateMachineFunctions.h"

namespace game {

namespace {

using eng::AnimatorController;
using Move = PlayerAnimations::Move;

constexpr float kSnap = 0.03f;    // into a blow or a reaction: almost a cut
constexpr float kBlend = 0.1f;    // back to the guard, walking, landing
constexpr float kWalking = 0.1f;  // MovementSpeed above which the legs walk

void AddParameters(AnimatorController& c) {
  for (const char* trigger : {"JumpUp", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down",
                              "KnockDown_End", "StandUp", "Pickup"}) {
    c.AddTrigger(trigger);
  }
  for (const char* flag :
       {"isGrounded", "Falling", "JumpInProgress", "JumpKickActive", "Defend", "Death", "comp"}) {
    c.AddBool(flag);
  }
  c.AddFloat("MovementSpeed");
}

// A state entered from anywhere on its trigger, except once the unit is dead.
eng::AnimatorState& OnTrigger(AnimatorController& c, const std::string& state,
                              std::shared_ptr<const eng::AnimationClip> clip,
                              const std::string& trigger) {
  eng::AnimatorState& s = c.AddState(state, std::move(clip));
  c.AddAnyStateTransition(state).If(trigger).IfNot("Death").Duration(kSnap);
  return s;
}

// Leaving a state that notifies sends "Ready" whichever way it is left: into
// the next step of a chain, a weapon swing, a hit reaction or a knock-down
// too, and that Ready would set the player IDLE in the middle of the new
// action. The combat times the end of every one of these states itself (a
// blow's duration, the hit recovery, the released block, the pickup's 0.3 s,
// shorter than its clip), so each carries the hook switched off.
void EndsInIdle(AnimatorController& c, eng::AnimatorState& s) {
  s.AddBehaviour<StateMachineFunctions>(false);
  c.AddTransition(s.name, "Idle").ExitTime(1.0f).Duration(kBlend);
}

void AddGround(AnimatorController& c) {
  c.AddState("Idle", PlayerAnimations::Idle());
  c.AddState("Walk", PlayerAnimations::Walk());
  // Tested first among the transitions from any state: nothing plays over death.
  c.AddState("Death", PlayerAnimations::Death());
  c.AddAnyStateTransition("Death").If("Death").ToSelf(false).Duration(kSnap);
  c.AddTransition("Idle", "Walk").Greater("MovementSpeed", kWalking).Duration(kBlend);
  c.AddTransition("Walk", "Idle").Less("MovementSpeed", kWalking).Duration(kBlend);
  // Not from any state: a block held through an attack must not cut the blow short.
  eng::AnimatorState& defend = c.AddState("Defend", PlayerAnimations::Defend());
  defend.AddBehaviour<StateMachineFunctions>(false);
  c.AddTransition("Idle", "Defend").If("Defend").Duration(kSnap);
  c.AddTransition("Walk", "Defend").If("Defend").Duration(kSnap);
  c.AddTransition("Defend", "Idle").IfNot("Defend").Duration(kBlend);
}

void AddAir(AnimatorController& c, const PlayerAttackData& attacks) {
  OnTrigger(c, "JumpUp", PlayerAnimations::JumpUp(), "JumpUp");
  c.AddState("Fall", PlayerAnimations::Fall());
  c.AddState("Land", PlayerAnimations::Land());
  c.AddTransition("JumpUp", "Land").If("isGrounded").IfNot("JumpInProgress").Duration(kSnap);
  c.AddTransition("JumpUp", "Fall").ExitTime(1.0f).Duration(kBlend);
  c.AddTransition("Idle", "Fall").If("Falling").Duration(kBlend);
  c.AddTransition("Fall", "Land").If("isGrounded").Duration(kSnap);
  c.AddTransition("Land", "Idle").ExitTime(1.0f).Duration(kBlend);
  const std::string& trigger = attacks.JumpKickData.record->animTrigger;
  c.AddTrigger(trigger);
  OnTrigger(c, trigger, PlayerAnimations::JumpKick(attacks.JumpKickData.hitTime), trigger);
  // The kick is held until the landing clears its flag.
  c.AddTransition(trigger, "Land").IfNot("JumpKickActive").Duration(kSnap);
}

void AddAttack(AnimatorController& c, const PlayerAttackData::Attack& a, Move move) {
  const std::string& trigger = a.record->animTrigger;
  c.AddTrigger(trigger);
  auto clip = PlayerAnimations::Attack(move, a.hitTime, a.record->duration);
  EndsInIdle(c, OnTrigger(c, trigger, clip, trigger));
}

// Chains longer than the three authored moves reuse the last one.
void AddChain(AnimatorController& c, const std::vector<PlayerAttackData::Attack>& chain,
              std::initializer_list<Move> moves) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    AddAttack(c, chain[i], *(moves.begin() + std::min(i, moves.size() - 1)));
  }
}

// The knife and the bat swing with the chains' blows; the ball needs a throw
// of its own, which lets the projectile go at the record's hit time.
void AddThrow(AnimatorController& c, const PropData::WeaponStats& ball) {
  const std::string& trigger = ball.attack->animTrigger;
  if (trigger.empty() || c.FindParameter(trigger) >= 0) return;
  c.AddTrigger(trigger);
  auto clip = PropTemplates::ThrowClip(ball.hitTime, ball.attack->duration);
  EndsInIdle(c, OnTrigger(c, trigger, clip, trigger));
}

void AddReactions(AnimatorController& c) {
  EndsInIdle(c, OnTrigger(c, "Hit1", PlayerAnimations::Hit1(), "Hit1"));
  EndsInIdle(c, OnTrigger(c, "Hit2", PlayerAnimations::Hit2(), "Hit2"));
  // The knock-down holds each pose until the combat's sequence moves it on.
  OnTrigger(c, "KnockDownUp", PlayerAnimations::KnockDownUp(), "KnockDown_Up");
  OnTrigger(c, "KnockDownDown", PlayerAnimations::KnockDownDown(), "KnockDown_Down");
  OnTrigger(c, "KnockDownEnd", PlayerAnimations::KnockDownEnd(), "KnockDown_End");
  EndsInIdle(
      c, OnTrigger(c, "StandUp", PlayerAnimations::StandUp(PlayerAnimatorController::kStandUpTime),
                   "StandUp"));
  EndsInIdle(c, OnTrigger(c, "Pickup", PlayerAnimations::Pickup(), "Pickup"));
  c.AddState("Victory", PlayerAnimations::Victory());
  c.AddAnyStateTransition("Victory").If("comp").IfNot("Death").ToSelf(false).Duration(kBlend);
}

}  // namespace

std::shared_ptr<AnimatorController> PlayerAnimatorController::Build(
    const PlayerAttackData& attacks, const PropData::WeaponStats& ball) {
  auto c = std::make_shared<AnimatorController>("PlayerFighter");
  AddParameters(*c);
  AddGround(*c);
  AddReactions(*c);
  AddChain(*c, attacks.PunchCombo, {Move::Jab, Move::Cross, Move::Hook});
  AddChain(*c, attacks.KickCombo, {Move::FrontKick, Move::SideKick, Move::RoundKick});
  AddAttack(*c, attacks.GroundPunchData, Move::GroundPunch);
  AddAttack(*c, attacks.GroundKickData, Move::GroundKick);
  AddAir(*c, attacks);
  AddThrow(*c, ball);
  return c;
}

}  // namespace game
