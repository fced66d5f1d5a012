/*
 * Walks the quads once, growing the last run or opening another.
 */
#include "engine/render/UiBatches.h"

namespace eng {

void UiBatches::Split(const UiDrawList& list, std::vector<UiBatch>& out) {
  out.clear();
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const Texture* texture = list.quads[i].texture;
    // Flat, A, flat, B gives runs of 3 and 1: the first takes texture A at its second quad.
    bool fits = !out.empty() && (!texture || !out.back().texture || out.back().texture == texture);
    if (!fits) out.push_back({i, 0, nullptr});
    UiBatch& run = out.back();
    if (texture) run.texture = texture;
    ++run.count;
  }
}

}  // namespace eng
