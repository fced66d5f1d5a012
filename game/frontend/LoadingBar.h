#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The loading picture's bar and tip. Each time the picture comes up, the bar
// starts empty and fills over `waitSeconds` of game time (what the button that
// raised it waits before the scene or panel is loaded, which then takes one
// frame), and the tip line shows the next of `tips` in turn.
class LoadingBar : public eng::Component {
 public:
  eng::Ref<eng::Image> fill;  // a horizontally Filled image
  eng::Ref<eng::Text> tip;
  float waitSeconds = 2.0f;
  std::vector<std::string> tips;

  float progress() const;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  static inline std::size_t nextTip_ = 0;  // across scenes, so each load shows a new one
};

}  // namespace game
