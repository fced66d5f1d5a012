/*
 * Builds the one-versus-one ring: a hidden corner for each opponent number, the player's tag
 * partner, the help button and a wave system holding a single opponent. Fighters come from one
 * shared tuning and animator controller, then get their own names, looks and places. What is made
 * is stored in the Gameplayscript, which shows the right parts later. The chosen number,
 * GameConstants::onevsoneobject, is read during the build, so it must be set beforehand. The help
 * button has to exist before the player's partner is wired to it, and the corners before the wave
 * system receives the chosen opponent.
 */
#include "game/content/VersusRing.h"

#include <memory>
#include <string>

#include "engine/core/Rotation.h"
#include "engine/physics/LayerMask.h"
#include "game/content/CareerOnlyScreens.h"
#include "game/content/FighterRoster.h"
#include "game/content/MenuWidgets.h"
#include "game/content/OpponentAnimatorController.h"
#include "game/content/OpponentData.h"
#include "game/content/OpponentTemplate.h"
#include "game/content/TouchControlsScreen.h"
#include "game/content/VersusData.h"
#include "game/content/VersusIntro.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/CheatPartner.h"
#include "game/match/Countdown.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/match/Gameoverscript.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

// The tag partners' fixed looks: the player's in white and gold, the
// opponents' in their opponent's colours swapped.
const FighterLook kPlayerPartnerLook{{0.8f, 0.58f, 0.44f, 1.0f},
                                     {0.95f, 0.95f, 0.95f, 1.0f},
                                     {1.0f, 0.75f, 0.1f, 1.0f},
                                     1.85f,
                                     1.1f};
// Unturned units look along -X, so half a turn points the opponents' side, which stands at
// negative X by default, towards the middle of the ring.
const glm::quat kFacingPlusX = eng::Rotation::Euler(0, 180, 0);

// What the spawned units share: the tuning, and the controller built from that same tuning.
struct Cast {
  OpponentData data;
  std::shared_ptr<const eng::AnimatorController> controller;
};

// Loads the common opponent record and replaces just its health, attack interval and defend chance
// with the ring's values; the rest stays as loaded. Partners are spawned from this record too, and
// have their health replaced afterwards.
OpponentData Tuned(const VersusData::Ring& ring) {
  OpponentData data = OpponentData::Load();
  data.maxHp = ring.opponentMaxHp;
  data.attackInterval = ring.opponentAttackInterval;
  data.defendChance = ring.opponentDefendChance;
  return data;
}

// Spawns one fighter for either side. `name` is the scene object's name, such as "Opponent2",
// while `ringName` is the name the fighter goes by in the match.
eng::SceneObject* Unit(eng::Scene& scene, const Cast& cast, const std::string& name,
                       const std::string& ringName, glm::vec3 at, const FighterLook& look,
                       eng::SceneObject& parent) {
  eng::SceneObject* unit = OpponentTemplate::Spawn(scene, cast.data, cast.controller, at, look);
  unit->name = name;
  unit->transform().SetParent(&parent.transform(), true);
  auto* ai = unit->GetComponent<EnemyAI>();
  ai->enemyName = ringName;
  // Otherwise the AI would draw a random name over the one just given.
  ai->pickARandomName = false;
  // Straight at the target's depth: a unit that joins a fight late would be
  // spread out of its own attack band.
  ai->zSpreadMultiplier = 0.0f;
  return unit;
}

// Sets the maximum and the current health together, so the unit starts full. Changing the maximum
// alone would leave the current value from the spawn.
void SetHp(eng::SceneObject& unit, int hp) {
  auto* health = unit.GetComponent<HealthSystem>();
  health->MaxHp = health->CurrentHp = hp;
}

// An empty object marking a waiting place. It hangs under the group or the ring, not under the
// partner, so it stays put when the partner walks off.
eng::SceneObject* Home(eng::Scene& scene, const std::string& name, glm::vec3 at,
                       eng::SceneObject& parent) {
  eng::SceneObject* home = scene.CreateObject(name, &parent.transform());
  home->transform().SetPosition(at);
  return home;
}

// Works on its own copy, so the roster's look keeps its colours.
FighterLook Swapped(FighterLook look) {
  std::swap(look.primary, look.secondary);
  return look;
}

// One opponent with its partner, hidden until the controller picks it.
eng::SceneObject* AddCorner(eng::Scene& scene, Gameplayscript& control, const VersusData& data,
                            const Cast& cast, const FighterRoster::Opponent& who, int number,
                            eng::SceneObject* joystick, eng::SceneObject& ring) {
  // Numbers start at 1, so the first corner is "OneVSOneGroup1" with "Opponent1" and
  // "OpponentPartner1".
  const std::string n = std::to_string(number);
  eng::SceneObject* group = scene.CreateObject("OneVSOneGroup" + n, &ring.transform());
  eng::SceneObject* opponent =
      Unit(scene, cast, "Opponent" + n, who.name, data.ring.opponentAt, who.look, *group);
  opponent->transform().SetRotation(kFacingPlusX);
  eng::SceneObject* home =
      Home(scene, "OpponentPartnerHome" + n, data.ring.opponentPartnerHome, *group);
  eng::SceneObject* partner = Unit(scene, cast, "OpponentPartner" + n, who.name + " II",
                                   data.ring.opponentPartnerHome, Swapped(who.look), *group);
  partner->transform().SetRotation(kFacingPlusX);
  // Replaces the health from the opponents' tuning: with opponentMaxHp at 200 and partnerMaxHp at
  // 100 the partner starts at 100 of 100.
  SetHp(*partner, data.ring.partnerMaxHp);
  auto* cheat = partner->AddComponent<EnemyCheatPartner>();
  cheat->returnObject = home;
  cheat->joystick = joystick;
  cheat->gamePlayScript = &control;
  partner->SetActive(false);  // it waits out of sight until sent in
  // Partner and group are switched off separately: showing the group brings out the opponent,
  // while the partner stays hidden until it is activated itself.
  group->SetActive(false);
  // Both lists grow in number order, so corner 3 is at index 2 in each.
  control.enemy1VS1Players.emplace_back(opponent);
  control.oneVSoneObjects.emplace_back(group);
  // Just the chosen opponent's partner becomes the one the controller knows. If the chosen number
  // matches no corner, this is left unset.
  if (number == GameConstants::onevsoneobject) control.enemyCheatPartner = partner;
  return opponent;
}

// On the player's side: the player's layer, so the opponents' blows reach it
// and the player's own pass through it.
void AddPlayerPartner(eng::Scene& scene, Gameplayscript& control, const VersusData& data,
                      const Cast& cast, eng::SceneObject* joystick, eng::SceneObject& ring) {
  eng::SceneObject* home = Home(scene, "PlayerPartnerHome", data.ring.playerPartnerHome, ring);
  eng::SceneObject* partner = Unit(scene, cast, VersusRing::kPlayerPartner, "Tag Partner",
                                   data.ring.playerPartnerHome, kPlayerPartnerLook, ring);
  partner->tag = "Partner";
  const int side = eng::LayerMask::NameToLayer("Player");
  partner->layer = side;
  // A layer belongs to a single object and is not inherited, so the direct children are given it
  // as well.
  for (eng::Transform* child : partner->transform().children()) child->gameObject()->layer = side;
  SetHp(*partner, data.ring.partnerMaxHp);
  auto* cheat = partner->AddComponent<CheatPartner>();
  cheat->returnGameObject = home;
  cheat->joystick = joystick;
  cheat->helpButton = control.helpButton;
  partner->SetActive(false);
  // The press goes to the partner's own component rather than to the controller, so the button is
  // bound after that component is added.
  if (control.helpButton) MenuWidgets::Bind(*control.helpButton, *cheat, "helpButtonOnClick");
}

// The HUD's help button when the scene has one, else one under the player's
// bar; the controller shows it at each health threshold.
void AddHelpButton(Gameplayscript& control) {
  // A button already in the HUD is kept, so there is never a second one. With neither a button nor
  // a HUD the function ends below, and the partner is built without a call button.
  if (!control.helpButton && control.ui) {
    control.helpButton = MenuWidgets::Button(VersusRing::kHelpButton, *control.ui, "HELP", {0, 1},
                                             {150, -150}, {220, 110}, MenuWidgets::kHot);
  }
  if (!control.helpButton) return;
  control.helpButton->SetActive(false);
  if (control.gameOverScript) control.gameOverScript->helpbtn = control.helpButton;
}

// The career HUD's countdown and waiting count stay hidden here, where a
// search by name cannot find them: the sequencer is handed them instead.
void HandHudTo(EnemyWaveSystem& sequencer, const Gameplayscript& control) {
  // Each piece is optional. The timer and the waiting count come straight from the control, so a
  // scene without a HUD loses just the caption looked up further down.
  sequencer.timer = control.timer.get();
  if (control.remainigPlayersDialogue) {
    sequencer.playerRemaingText = control.remainigPlayersDialogue->GetComponent<eng::Text>();
  }
  if (!control.ui) return;
  if (eng::Transform* caption = control.ui->transform().Find("TimerText")) {
    sequencer.TimerText = caption->gameObject();
  }
}

// Makes the sequencer with a single wave of a single opponent. Partners are left out of the list,
// so they are not part of the wave that decides the match. A null opponent gives an empty wave.
void AddWaveSystem(eng::Scene& scene, const Gameplayscript& control, eng::SceneObject* opponent) {
  eng::SceneObject* o = scene.CreateObject("EnemyWaveSystem");
  o->tag = "EnemyWaveSystem";
  auto* sequencer = o->AddComponent<EnemyWaveSystem>();
  sequencer->activateSlowMotionOnLastHit = true;
  HandHudTo(*sequencer, control);
  EnemyWave wave;
  wave.WaveName = "Ring";
  if (opponent) wave.EnemyList.emplace_back(opponent);
  sequencer->EnemyWaves.push_back(std::move(wave));
}

// Gives null when there is no touch canvas or it has no joystick; the partners then carry a null
// joystick.
eng::SceneObject* Joystick(const Gameplayscript& control) {
  if (!control.UserCanvas) return nullptr;
  eng::Transform* stick = control.UserCanvas->transform().Find(TouchControlsScreen::kJoystick);
  return stick ? stick->gameObject() : nullptr;
}

}  // namespace

void VersusRing::Build(eng::Scene& scene, Gameplayscript& control) {
  const VersusData data = VersusData::Load();
  // The controller starts empty because it is built from the tuned data, which has to be in place
  // first.
  Cast cast{Tuned(data.ring), nullptr};
  cast.controller = OpponentAnimatorController::Build(cast.data);
  eng::SceneObject* ring = scene.CreateObject(kGroup);
  eng::SceneObject* joystick = Joystick(control);
  const FighterRoster& roster = FighterRoster::Shipped();
  eng::SceneObject* chosen = nullptr;
  const int count = FighterRoster::OpponentCount();
  for (int number = 1; number <= count; ++number) {
    const auto index = static_cast<std::size_t>(number - 1);
    // The number of corners and the roster's length are separate values. With 5 corners and 4
    // entries, number 5 looks for index 4 and gets a default opponent, so the lists still hold one
    // entry per number.
    FighterRoster::Opponent who =
        index < roster.opponents.size() ? roster.opponents[index] : FighterRoster::Opponent{};
    eng::SceneObject* opponent =
        AddCorner(scene, control, data, cast, who, number, joystick, *ring);
    // Stays null when the chosen number lies outside 1 to count.
    if (number == GameConstants::onevsoneobject) chosen = opponent;
  }
  // Must come before the player's partner, which copies the button from the control and binds its
  // press.
  AddHelpButton(control);
  AddPlayerPartner(scene, control, data, cast, joystick, *ring);
  ring->SetActive(false);  // the controller shows it in one-versus-one
  control.OneVSOne = ring;
  AddWaveSystem(scene, control, chosen);
  // The intro gets the same loaded data as the ring, so both follow one reading of the file.
  VersusIntro::Build(scene, control, data);
  CareerOnlyScreens::Hide(control);
}

}  // namespace game
