/*
 * Offers each roster fighter as a scene template and builds the fighter when its template is run.
 * Register and Templates derive the same names from the index, so Register has to come first. A
 * template holds just that index; BuildFighter loads the attack and build data, applies the
 * signature move and hands the result to PlayerFighterTemplate.
 */
#include "game/content/PlayerFighters.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PlayerFighterData.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/PropData.h"

namespace game {

namespace {

// Indices start at 0 and names at 1, so index 0 gives the prefix followed by 1.
std::string TemplateName(int index) {
  return PlayerFighters::kTemplatePrefix + std::to_string(index + 1);
}

// The pointers lead into the caller's own set and go stale if a chain is resized.
std::vector<PlayerAttackData::Attack*> EveryMove(PlayerAttackData& attacks) {
  std::vector<PlayerAttackData::Attack*> moves;
  for (auto* chain : {&attacks.PunchCombo, &attacks.KickCombo}) {
    for (PlayerAttackData::Attack& a : *chain) moves.push_back(&a);
  }
  for (auto* a : {&attacks.JumpKickData, &attacks.GroundPunchData, &attacks.GroundKickData}) {
    moves.push_back(a);
  }
  return moves;
}

}  // namespace

void PlayerFighters::Register() {
  const int count = FighterRoster::FighterCount();
  for (int i = 0; i < count; ++i) {
    // The index is captured by value, because the loop variable is gone by the time the template
    // runs.
    eng::Resources::AddTemplate(eng::SceneTemplate{
        TemplateName(i), [i](eng::SceneObject& root) { BuildFighter(root, i); }});
  }
}

std::vector<const eng::SceneTemplate*> PlayerFighters::Templates() {
  std::vector<const eng::SceneTemplate*> templates;
  const int count = FighterRoster::FighterCount();
  for (int i = 0; i < count; ++i)
    templates.push_back(eng::Resources::LoadTemplate(TemplateName(i)));
  return templates;
}

// Changes the first move whose trigger matches. A signature naming Punch2 with damage 15 gives
// that move a record dealing 15 in slow motion, with its trigger and duration kept. Without a
// match the set comes back unchanged and an error is logged.
PlayerAttackData PlayerFighters::WithSignature(
    PlayerAttackData attacks, const std::optional<FighterRoster::Signature>& signature) {
  if (!signature) return attacks;
  for (PlayerAttackData::Attack* move : EveryMove(attacks)) {
    if (!move->record || move->record->animTrigger != signature->move) continue;
    // A copy: the shared records stay the other fighters' own.
    move->record = std::make_shared<DamageObject>(*move->record);
    move->record->damage = signature->damage;
    move->record->slowMotionEffect = true;
    return attacks;
  }
  eng::Log::Error(fmt::format(
      "fighters: signature move \"{}\" is not one of the player's moves; the fighter has none",
      signature->move));
  return attacks;
}

// Built afresh at each spawn, so that a change of the data files shows at the next match.
void PlayerFighters::BuildFighter(eng::SceneObject& root, int index) {
  const FighterRoster& roster = FighterRoster::Shipped();
  // An index past the roster's end still builds a fighter, with the default look and no signature.
  const bool listed = index < static_cast<int>(roster.fighters.size());
  const FighterRoster::Fighter* fighter =
      listed ? &roster.fighters[static_cast<std::size_t>(index)] : nullptr;
  const PlayerAttackData attacks =
      WithSignature(PlayerAttackData::Load(), fighter ? fighter->signature : std::nullopt);
  root.name = "Player";
  // The controller is made from the same attacks as the combat, so its triggers and clip lengths
  // fit the records.
  PlayerFighterTemplate::Build(*root.scene(), root, PlayerFighterData::Load(), attacks,
                               PlayerAnimatorController::Build(attacks, PropData::Shipped().ball),
                               fighter ? fighter->look : PlayerFighterTemplate::Look());
}

}  // namespace game
