/*
 * Runs a frame's culling, detail choice and batching for each camera and adds up the results,
 * where a drawing renderer would issue calls. With counting off it still prepares the cameras, but
 * skips collecting and batching and returns early.
 */
#include "engine/render/NullRenderer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

void NullRenderer::Render(const UiDrawList& ui) {
  BeginFrame();
  const std::vector<Camera*>& cameras = PrepareCameras();
  if (!counting_) {
    // A crowd has thousands of renderers: only a frame after one was switched
    // on looks for a missing mesh.
    if (MeshRenderer::enabledVersion() != checkedVersion_) {
      // Stored before the scan, so the next scan waits until another renderer is switched on.
      checkedVersion_ = MeshRenderer::enabledVersion();
      RenderQueue::ReportMissingMeshes();
    }
    EndFrame();
    return;
  }
  for (Camera* camera : cameras) {
    // Collect empties items_ first, so the sums below take each camera's items once; a mesh seen
    // by two cameras counts twice.
    RenderQueue::Collect(*camera, renderScale(), items_, stats_);
    stats_.meshesDrawn += static_cast<int>(items_.size());
    meshBatches_.Split(items_);
    stats_.meshBatches += static_cast<int>(meshBatches_.batches().size());
    for (const RenderItem& item : items_) {
      stats_.triangles += static_cast<int>(item.mesh->triangleCount());
    }
  }
  UiBatches::Split(ui, batches_);
  stats_.uiQuads = static_cast<int>(ui.quads.size());
  stats_.uiBatches = static_cast<int>(batches_.size());
  EndFrame();
}

void NullRenderer::RequestScreenshot(std::filesystem::path file) {
  Log::Warning(
      fmt::format("screenshot {} not saved: a headless run draws no picture", file.string()));
}

}  // namespace eng
