#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The intro's cards follow what the intro routine shows, never its clock: a
// figure's name card is up while that figure is, and the "VS" card while the
// intro camera has the screen between figures. So the cards keep to the
// routine's timeline, and a SKIP takes them all down with the intro.
class IntroCards : public eng::Component {
 public:
  struct Pair {
    eng::Ref<eng::SceneObject> figure;
    eng::Ref<eng::SceneObject> card;
  };
  eng::Ref<eng::SceneObject> camera;
  std::vector<Pair> nameCards;
  eng::Ref<eng::SceneObject> versusCard;

  void Update() override;
};

}  // namespace game
