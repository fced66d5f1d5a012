#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/content/ControlsData.h"

namespace game {

class SparringDummy;

// Buzzes the phone (or the gamepad) on contact, while the vibration switch is
// on: a short one when an opponent loses health (a blow landed), a stronger
// one when the player does (a blow taken), the longest when any fighter is
// knocked down. The lengths and strengths are data/controls.json's.
class ContactVibration : public eng::Component {
 public:
  ControlsData::Buzz blowLanded;
  ControlsData::Buzz blowTaken;
  ControlsData::Buzz knockDown;

  ContactVibration();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void HealthChanged(float share, eng::SceneObject* unit);
  bool NewlyDown(eng::SceneObject* unit, bool down);
  static void Buzz(const ControlsData::Buzz& buzz);

  eng::Event<float, eng::SceneObject*>::Token healthToken_ = 0;
  std::vector<std::pair<eng::Ref<eng::SceneObject>, float>> shares_;
  std::vector<eng::Ref<eng::SceneObject>> down_;
  std::vector<eng::Ref<SparringDummy>> dummies_;
};

}  // namespace game
