#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// The practice bag: every contact, at its start and on each physics step it
// lasts, throws up a dust effect below the bag that then swings with it.
class PunchingBagScript : public eng::Component {
 public:
  static constexpr const char* kDustResource = "DustEffectLandOne";

  glm::vec3 offset{0.0f, 2.21f, 0.0f};

  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnCollisionStay(const eng::Collision& collision) override;

 private:
  void ThrowUpDust();
  bool reportedNoDust_ = false;
};

}  // namespace game
