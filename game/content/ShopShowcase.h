#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/CarSelectionScript.h"

namespace game {

// What the shop shows of the fighter being looked at, kept in step with the
// shop's own choice (`currentCar`) every frame: the turntable that turns the
// model slowly under the spotlight, the nickname, the four stat bars, the
// price or "OWNED", and the chosen one lit in the row of fighter buttons.
// It only shows; what is bought and chosen stays the shop's.
class ShopShowcase : public eng::Component {
 public:
  static constexpr int kStats = 4;  // power, weight, speed, damage

  eng::Ref<CarSelectionScript> shop;
  eng::Ref<eng::SceneObject> turntable;
  float degreesPerSecond = 24.0f;
  float facing = 15.0f;  // the models' turn at the start, degrees

  eng::Ref<eng::Text> nickname;
  std::vector<std::string> nicknames;  // by fighter
  eng::Ref<eng::Text> priceTag;
  // The stat bars' fills, stretched to a share of their full width.
  std::array<eng::Ref<eng::RectTransform>, kStats> bars;
  float barWidth = 0.0f;
  std::array<float, kStats> full{100.0f, 150.0f, 100.0f, 100.0f};
  // The row of fighter buttons: their plates and the frames that mark the chosen one.
  std::vector<eng::Ref<eng::Image>> rowPlates;
  std::vector<eng::Ref<eng::SceneObject>> rowFrames;

  // The leading number of a stat as the roster writes it ("95 kg": 95), as a
  // share of a full bar, 0..1.
  static float Share(const std::string& stat, float fullValue);

  void LateUpdate() override;

 private:
  void ShowChoice(int index);

  float angle_ = 0.0f;
  int shown_ = -1;
  bool owned_ = false;
};

}  // namespace game
