/*
 * Takes the look of the unit whose health changed and keeps it in waiting_ until FighterPortraits
 * has a sprite for it. Update retries each frame, and a newer look replaces one still waiting.
 */
#include "game/presentation/OpponentPortrait.h"

#include "game/content/FighterPortraits.h"
#include "game/fighters/HealthSystem.h"
#include "game/presentation/PortraitSitter.h"

namespace game {

void OpponentPortrait::OnEnable() {
  HealthSystem::onHealthChange.Subscribe(
      [this](float, eng::SceneObject* unit) { Changed(unit); }, this);
}

void OpponentPortrait::OnDisable() {
  HealthSystem::onHealthChange.Unsubscribe(this);
}

void OpponentPortrait::Changed(eng::SceneObject* unit) {
  auto* sitter = unit ? unit->GetComponent<PortraitSitter>() : nullptr;
  if (!sitter) return;  // the player, or someone without a face to show
  waiting_ = sitter->look;
  // Tried at once, so a portrait that is ready shows without waiting for the next frame.
  Update();
}

void OpponentPortrait::Update() {
  if (!waiting_) return;
  std::optional<eng::Sprite> sprite = FighterPortraits::Of(*waiting_);
  if (!sprite) return;
  if (image) image->sprite = *sprite;
  // Cleared even when no image is set, which ends the retries.
  waiting_.reset();
}

}  // namespace game
