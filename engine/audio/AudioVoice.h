#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// One clip sounding on a source: the source's own clip (Play) or a one-shot.
struct AudioVoice {
  std::shared_ptr<const AudioClip> clip;
  std::int64_t frame = 0;  // next frame of the clip to mix
  float volumeScale = 1.0f;
  bool oneShot = false;  // one-shots never loop; the source's own clip follows its loop flag
  bool finished = false;
};

}  // namespace eng
