#pragma once

#include <cstdint>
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
  // Finding what is seen costs a large share of a headless frame; a run that
  // never reads the counts switches it off (cameras still take the viewport
  // size, for pointer rays, and a renderer switched on without a mesh is still
  // reported on the next frame).
  void SetCounting(bool on) { counting_ = on; }
  bool WantsUi() const override { return counting_; }
  // Nothing is drawn, so nothing can be saved: the request is logged.
  void RequestScreenshot(std::filesystem::path file) override;

 private:
  std::vector<RenderItem> items_;
  MeshBatches meshBatches_;
  std::vector<UiBatch> batches_;
  bool counting_ = true;
  std::uint64_t checkedVersion_ = ~std::uint64_t{0};  // of MeshRenderer::enabledVersion()
};

}  // namespace eng
