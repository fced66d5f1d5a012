#pragma once

#include "engine/core/Component.h"

namespace eng {

// The ears of the scene, on the camera: positioned sources are attenuated by
// their distance to it and panned by its right vector. With no listener
// switched on, every source is heard at its own volume.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
