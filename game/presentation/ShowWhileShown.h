#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Keeps `shown` on exactly while `watched` is on: the intro's SKIP button
// lives as long as the intro camera has the screen, and not a frame more.
class ShowWhileShown : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> watched;
  eng::Ref<eng::SceneObject> shown;

  void Update() override;
};

}  // namespace game
