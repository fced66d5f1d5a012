/*
 * Turns the live scene into one snapshot of plain values that the bot's route and fighter decide
 * from. Look gathers fighters by tag, pickups and bags by component type, and button names from
 * the UI; FighterOf reads each unit through whichever components it carries. Shows and InFight
 * answer from that snapshot, while Showing searches the scene at the moment of the call.
 */
#include "game/bot/BotView.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/GameHost.h"
#include "game/content/SparringDummy.h"
#include "game/content/TouchControlsScreen.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/HealthPickup.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/UnitState.h"
#include "game/fighters/WeaponPickup.h"
#include "game/match/PunchingBagScript.h"

namespace game {

namespace {

// The pose a fighter shows: the player's state, or an opponent's.
UNITSTATE PoseOf(const eng::SceneObject& unit) {
  // The first component found decides, so the order matters for a unit carrying several; one with
  // none of them reads as idle.
  if (const auto* s = unit.GetComponent<UnitState>()) return s->currentState;
  if (const auto* ai = unit.GetComponent<EnemyAI>()) return ai->enemyState;
  if (const auto* dummy = unit.GetComponent<SparringDummy>()) return dummy->state;
  return UNITSTATE::IDLE;
}

BotView::Fighter FighterOf(const eng::SceneObject& unit) {
  BotView::Fighter f;
  // The address serves as a key for comparing poses between frames; BotFighter never dereferences
  // it.
  f.id = &unit;
  f.position = unit.transform().position();
  f.state = PoseOf(unit);
  f.facesRight = (unit.transform().rotation() * glm::vec3(0, 0, 1)).z >= 0.0f;
  if (const auto* combat = unit.GetComponent<PlayerCombat>())
    f.armed = combat->currentWeapon != nullptr;
  // Without a HealthSystem hp stays 0, and Look then leaves such an opponent out.
  if (const auto* health = unit.GetComponent<HealthSystem>()) {
    f.hp = health->CurrentHp;
    f.maxHp = health->MaxHp;
  }
  return f;
}

template <class Pickup>
void AddItems(std::vector<BotView::Item>& items, bool health) {
  for (Pickup* pickup : eng::FindObjectsOfType<Pickup>()) {
    if (pickup->isActiveAndEnabled()) {
      items.push_back({pickup->gameObject()->transform().position(), health});
    }
  }
}

}  // namespace

BotView BotView::Look(eng::GameHost& host) {
  BotView view;
  view.scene = eng::SceneManager::GetActiveScene().name();
  // Only a full stop counts: slow motion at 0.2 is still a running fight.
  view.paused = eng::Time::timeScale == 0.0f;
  view.buttons = host.ui().VisibleButtons();
  if (eng::SceneObject* player = eng::SceneObject::FindWithTag("Player")) {
    view.player = FighterOf(*player);
  }
  for (eng::SceneObject* unit : eng::SceneObject::FindGameObjectsWithTag("Enemy")) {
    Fighter f = FighterOf(*unit);
    // Either sign is enough to drop an opponent, so one at 0 hp is ignored even before its pose
    // turns to DEATH.
    if (f.state != UNITSTATE::DEATH && f.hp > 0) view.opponents.push_back(f);
  }
  AddItems<HealthPickup>(view.items, true);
  AddItems<WeaponPickup>(view.items, false);
  for (PunchingBagScript* bag : eng::FindObjectsOfType<PunchingBagScript>()) {
    view.bags.push_back(bag->gameObject()->transform().position());
  }
  return view;
}

bool BotView::Shows(const std::string& button) const {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

bool BotView::Showing(const std::string& object) {
  return eng::SceneObject::Find(object) != nullptr;
}

// BotFighter::Act reads the player unchecked, so this test must pass before it is called.
bool BotView::InFight() const {
  return player && !paused && Shows(TouchControlsScreen::kPunchButton);
}

}  // namespace game
