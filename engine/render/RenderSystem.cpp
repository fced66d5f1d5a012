#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace eng {

namespace {

// Below a quarter, text-sized details of the 3D view (a glove, a rope) are lost.
constexpr float kFewestRenderScale = 0.25f;

}  // namespace

void RenderSystem::Present(float /*dt*/) {
  ui_.Clear();
  if (uiSource_ && WantsUi()) uiSource_(ui_);
  Render(ui_);
}

void RenderSystem::SetViewportSize(int width, int height) {
  viewport_ = glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

RenderSystem::PixelRect RenderSystem::viewRect() const {
  if (viewAspect_ <= 0.0f) return {{0, 0}, viewport_};
  const glm::vec2 full(viewport_);
  // Wider than the shape: the view widens to the window's sides (more of the
  // floor left and right, the same height). Narrower: bars above and below.
  if (full.x >= full.y * viewAspect_) return {{0, 0}, viewport_};
  const glm::vec2 fit(full.x, full.x / viewAspect_);
  const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(fit)), glm::ivec2(1), viewport_);
  return {(viewport_ - size) / 2, size};
}

void RenderSystem::SetRenderScale(float scale) {
  renderScale_ = scale >= kFewestRenderScale ? std::min(scale, 1.0f) : kFewestRenderScale;
}

float RenderSystem::renderScale() const {
  const glm::ivec2 view = viewRect().size;
  const double pixels = static_cast<double>(view.x) * view.y;
  if (scenePixelBudget_ <= 0.0 || pixels <= scenePixelBudget_) return renderScale_;
  const auto fit = static_cast<float>(std::sqrt(scenePixelBudget_ / pixels));
  return std::max(std::min(renderScale_, fit), kFewestRenderScale);
}

glm::ivec2 RenderSystem::sceneSize() const {
  const glm::ivec2 view = viewRect().size;
  return glm::max(glm::ivec2(glm::round(glm::vec2(view) * renderScale())), glm::ivec2(1));
}

const std::vector<Camera*>& RenderSystem::PrepareCameras() {
  cameras_ = Camera::allCameras();
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const PixelRect view = viewRect();
  for (Camera* camera : cameras_) camera->SetPixelRect(view.origin, view.size);
  stats_.cameras = static_cast<int>(cameras_.size());
  return cameras_;
}

void RenderSystem::BeginFrame() {
  stats_ = {};
  stats_.renderScale = renderScale();
}

void RenderSystem::EndFrame() {
  stats_.drawCalls = stats_.meshBatches + stats_.uiBatches;
  ++frames_;
}

}  // namespace eng
