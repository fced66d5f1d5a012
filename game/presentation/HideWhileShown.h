#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Keeps `hidden` switched off for as long as `watched` is shown, and shows it
// again on the frame `watched` goes: the touch controls stay off the screen
// while an intro camera has it, whoever else shows them meanwhile.
class HideWhileShown : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> watched;
  eng::Ref<eng::SceneObject> hidden;

  void Update() override;

 private:
  bool hiding_ = false;
};

}  // namespace game
