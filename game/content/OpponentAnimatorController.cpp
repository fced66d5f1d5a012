#include "game/content/OpponentAnimatorController.h"

#include <string>

#include "game/content/OpponentAnimations.h"
#include "game/fighters/StateMachineFunctions.h"

namespace game {

namespace {

using eng::AnimatorController;
using Anim = OpponentAnimations;

constexpr float kSnap = 0.03f;
constexpr float kBlend = 0.1f;
constexpr float kWalking = 0.05f;  // |MovementSpeed| (squared speed) above which the legs walk

void AddParameters(AnimatorController& c) {
  for (const char* trigger : {"Idle", "Hit1", "Hit2", "Defend", "KnockDown_Up", "KnockDown_Down",
                              "KnockDown_End", "StandUp", "GroundHit", "Death"}) {
    c.AddTrigger(trigger);
  }
  c.AddBool("isDead");
  c.AddFloat("MovementSpeed");
}

// Entered from any state on its trigger. A dead body answers none of them, so
// one killed lying down stays down and the Idle the body keeps asking for
// never stands a corpse up.
eng::AnimatorState& OnTrigger(AnimatorController& c, const std::string& state,
                              std::shared_ptr<const eng::AnimationClip> clip,
                              const std::string& trigger) {
  eng::AnimatorState& s = c.AddState(state, std::move(clip));
  c.AddAnyStateTransition(state).If(trigger).IfNot("isDead").Duration(kSnap);
  return s;
}

void BackToIdle(AnimatorController& c, const std::string& state) {
  c.AddTransition(state, "Idle").ExitTime(1.0f).Duration(kBlend);
}

void AddGround(AnimatorController& c) {
  c.AddState("Idle", Anim::Idle());
  c.AddState("Walk", Anim::Walk());
  c.AddState("WalkBack", Anim::WalkBack());
  // Checked first among the transitions from any state: nothing plays over death.
  c.AddState("Death", Anim::Death());
  c.AddAnyStateTransition("Death").If("Death").ToSelf(false).Duration(kSnap);
  // Retreating writes minus the squared speed.
  c.AddTransition("Idle", "Walk").Greater("MovementSpeed", kWalking).Duration(kBlend);
  c.AddTransition("Idle", "WalkBack").Less("MovementSpeed", -kWalking).Duration(kBlend);
  for (const char* walk : {"Walk", "WalkBack"}) {
    // Ready says "Idle": a walk stops there even before the speed has fallen.
    c.AddTransition(walk, "Idle").If("Idle").Duration(kBlend);
  }
  c.AddTransition("Walk", "Idle").Less("MovementSpeed", kWalking).Duration(kBlend);
  c.AddTransition("WalkBack", "Idle").Greater("MovementSpeed", -kWalking).Duration(kBlend);
}

// A hit that breaks the block sends the unit into its reaction, and leaving
// the block then must not say "Ready" over the reaction's own timing. So the
// block plays in "Defend" and only its short tail, reached when the clip has
// played out, tells the unit it is free.
void AddDefend(AnimatorController& c) {
  OnTrigger(c, "Defend", Anim::Defend(), "Defend");
  c.AddState("DefendEnd", std::make_shared<eng::AnimationClip>("DefendEnd", 0.02f, false))
      .AddBehaviour<StateMachineFunctions>(true);
  c.AddTransition("Defend", "DefendEnd").ExitTime(1.0f);
  c.AddTransition("DefendEnd", "Idle").ExitTime(1.0f).Duration(kBlend);
}

void AddReactions(AnimatorController& c, const OpponentData& data) {
  BackToIdle(c, OnTrigger(c, "Hit1", Anim::Hit1(), "Hit1").name);
  BackToIdle(c, OnTrigger(c, "Hit2", Anim::Hit2(), "Hit2").name);
  // The knock-down holds each pose until the body's sequence moves it on.
  OnTrigger(c, "KnockDownUp", Anim::KnockDownUp(), "KnockDown_Up");
  OnTrigger(c, "KnockDownDown", Anim::KnockDownDown(), "KnockDown_Down");
  OnTrigger(c, "KnockDownEnd", Anim::KnockDownEnd(), "KnockDown_End");
  OnTrigger(c, "GroundHit", Anim::GroundHit(), "GroundHit");
  BackToIdle(c, OnTrigger(c, "StandUp", Anim::StandUp(data.standUpTime), "StandUp").name);
}

void AddAttacks(AnimatorController& c, const OpponentData& data) {
  const Anim::Move moves[] = {Anim::Move::Punch, Anim::Move::Hook, Anim::Move::Kick};
  for (std::size_t i = 0; i < data.attacks.size(); ++i) {
    const OpponentData::Attack& a = data.attacks[i];
    const std::string& trigger = a.record->animTrigger;
    if (c.FindState(trigger) >= 0) continue;  // two records may share a move
    c.AddTrigger(trigger);
    auto clip = Anim::Attack(moves[i % 3], a.hitTime, a.record->duration);
    BackToIdle(c, OnTrigger(c, trigger, clip, trigger).name);
  }
}

}  // namespace

std::shared_ptr<AnimatorController> OpponentAnimatorController::Build(const OpponentData& data) {
  auto c = std::make_shared<AnimatorController>("Opponent");
  AddParameters(*c);
  AddGround(*c);
  AddDefend(*c);
  AddReactions(*c, data);
  AddAttacks(*c, data);
  return c;
}

}  // namespace game
