#pragma once

#include <vector>

#include "engine/render/UiDrawList.h"

namespace eng {

// A run of consecutive quads drawn with one call.
struct UiBatch {
  std::size_t first = 0;
  std::size_t count = 0;
  const Texture* texture = nullptr;  // null when every quad of the run is flat
};

// Splits a draw list into runs that share a texture, keeping its order. A flat
// quad samples nothing, so it joins whatever run it falls in; a run ends only
// where a second texture starts.
class UiBatches {
 public:
  static void Split(const UiDrawList& list, std::vector<UiBatch>& out);
};

}  // namespace eng
