#include "game/fighters/HealthBar.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
// Upward by design: the enemy bar shows the name of the opponent last hit.
#include "game/enemies/EnemyActions.h"
#include "game/fighters/HealthSystem.h"

namespace game {

HealthBar::HealthBar() {
  Expose("HideOnDestroy", &HealthBar::HideOnDestroy);
}

void HealthBar::OnEnable() {
  HealthSystem::onHealthChange.Subscribe(
      [this](float percentage, eng::SceneObject* go) { UpdateHealth(percentage, go); }, this);
}

void HealthBar::OnDisable() {
  HealthSystem::onHealthChange.Unsubscribe(this);
}

void HealthBar::Start() {
  ShowSlider(isPlayer);
}

void HealthBar::UpdateHealth(float percentage, eng::SceneObject* go) {
  if (!go) return;
  if (isPlayer) {
    if (go->CompareTag("Player")) UpdatePlayer(percentage);
  } else if (go->CompareTag("Enemy")) {
    UpdateEnemy(percentage, go);
  }
}

void HealthBar::HideOnDestroy() {
  ShowSlider(false);
  if (nameField) nameField->text = "";
}

// The warning pictures stay up once shown, even when health rises again.
void HealthBar::UpdatePlayer(float percentage) {
  if (!HpSlider) return;
  HpSlider->SetValue(percentage);
  if (HpSlider->value() > kLowHealth) return;
  eng::Log::Info("Yes health is reduced");
  if (alertimagedown) alertimagedown->SetActive(true);
  if (alertimageupper) alertimageupper->SetActive(true);
}

// A pending hide is never cancelled: it still runs if another enemy reports.
void HealthBar::UpdateEnemy(float percentage, eng::SceneObject* go) {
  ShowSlider(true);
  if (HpSlider) HpSlider->SetValue(percentage);
  auto* enemy = go->GetComponent<EnemyActions>();
  if (!enemy) eng::Log::Warning("HealthBar: no enemy component on " + go->name);
  if (nameField) nameField->text = enemy ? enemy->enemyName : "";
  if (percentage == 0.0f) Invoke("HideOnDestroy", kHideDelay);
}

void HealthBar::ShowSlider(bool show) {
  if (HpSlider) HpSlider->gameObject()->SetActive(show);
}

}  // namespace game
