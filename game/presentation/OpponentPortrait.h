#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/content/FighterLook.h"

namespace game {

// The face beside the opponent's bar: the opponent whose health changed
// last (as the bar's name), once it wears a PortraitSitter. Sits on an
// object that stays on while the bar comes and goes, so no change is missed.
class OpponentPortrait : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Changed(eng::SceneObject* unit);

  std::optional<FighterLook> waiting_;  // a face not drawn yet, for a later frame
};

}  // namespace game
