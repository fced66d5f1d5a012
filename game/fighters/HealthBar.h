#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// A HUD bar following the shared health event: the player's bar shows the
// player and warns when low; the enemy bar shows whichever enemy changed last.
class HealthBar : public eng::Component {
 public:
  static constexpr float kLowHealth = 0.25f;
  static constexpr float kHideDelay = 2.0f;

  eng::Ref<eng::Text> nameField;
  eng::Ref<eng::Slider> HpSlider;
  bool isPlayer = false;
  eng::Ref<eng::SceneObject> alertimageupper;
  eng::Ref<eng::SceneObject> alertimagedown;

  HealthBar();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void UpdateHealth(float percentage, eng::SceneObject* go);
  void HideOnDestroy();

 private:
  void UpdatePlayer(float percentage);
  void UpdateEnemy(float percentage, eng::SceneObject* go);
  void ShowSlider(bool show);
};

}  // namespace game
