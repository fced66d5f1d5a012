#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps a full-screen panel's sides clear of a wide phone's camera cut-out
// and rounded corners: on a screen wider than 16:9 the panel (stretched over
// its parent) gives up the extra width at its two sides, up to `most` canvas
// units each, so what is pinned to its edges moves in. A 16:9 screen keeps
// the layout as drawn.
class WideScreenInset : public eng::Component {
 public:
  float most = 48.0f;
  float aspect = 16.0f / 9.0f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
