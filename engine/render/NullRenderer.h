#pragma once

#include <vector>

#include "engine/render/MeshBatches.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiBatches.h"

namespace eng {

// The renderer of headless runs: finds what a window would show and counts
// it (stats()), without any GL.
class NullRenderer final : public RenderSystem {
 public:
  void Render(const UiDrawList& ui) override;
  // Nothing is drawn, so nothing can be saved: the request is logged.
  void RequestScreenshot(std::filesystem::path file) override;

 private:
  std::vector<RenderItem> items_;
  MeshBatches meshBatches_;
  std::vector<UiBatch> batches_;
};

}  // namespace eng
