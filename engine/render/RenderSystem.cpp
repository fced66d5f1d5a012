#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace eng {

void RenderSystem::Present(float /*dt*/) {
  ui_.Clear();
  if (uiSource_ && WantsUi()) uiSource_(ui_);
  Render(ui_);
}

void RenderSystem::SetViewportSize(int width, int height) {
  viewport_ = glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

const std::vector<Camera*>& RenderSystem::PrepareCameras() {
  cameras_ = Camera::allCameras();
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : cameras_) camera->SetPixelSize(viewport_.x, viewport_.y);
  stats_.cameras = static_cast<int>(cameras_.size());
  return cameras_;
}

void RenderSystem::BeginFrame() {
  stats_ = {};
}

void RenderSystem::EndFrame() {
  stats_.drawCalls = stats_.meshBatches + stats_.uiBatches;
  ++frames_;
}

}  // namespace eng
