#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/content/IntroShotData.h"
#include "game/presentation/LivingCrowd.h"

namespace game {

// The one-versus-one intro's director, on the intro camera: while a figure
// is up it plays that figure's turn of the shot list (the opponent's or the
// fighter's), timed from the frame the intro routine showed the figure, and
// gets the crowd up at the turn's cheers. It follows what the routine shows,
// never a clock of its own, so the routine's timeline and its SKIP stay the
// routine's: before the first figure it holds the first shot's opening
// frame, between figures (under the black cover) the last frame shown.
class IntroCamera : public eng::Component {
 public:
  struct Figure {
    eng::Ref<eng::SceneObject> figure;
    bool opponent = false;
  };
  std::vector<Figure> figures;
  IntroShotData shots;
  eng::Ref<LivingCrowd> crowd;  // found in the scene on the first frame when not set

  void Start() override;
  void LateUpdate() override;

  // Places and aims the camera for `frame`, a shot's frame about feet at `figureAt`.
  void Aim(const IntroShotData::Frame& frame, glm::vec3 figureAt);

 private:
  const Figure* Up() const;

  eng::SceneObject* shown_ = nullptr;
  double since_ = 0.0;
  std::size_t cheered_ = 0;
  bool framed_ = false;
};

}  // namespace game
