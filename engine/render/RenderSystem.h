#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDrawList.h"

namespace eng {

class Camera;

// The drawing system of a run: the GL renderer in a window, the null one
// headless. Each frame it draws the enabled cameras in depth order, then the
// UI on top.
class RenderSystem : public EngineSystem {
 public:
  // Fills the UI draw list of the frame (the UI module's canvas).
  using UiSource = std::function<void(UiDrawList&)>;

  void Present(float dt) override;
  // One frame with this UI on top; Present calls it with the UI source's list.
  virtual void Render(const UiDrawList& ui) = 0;
  // Saved after the next frame is drawn.
  virtual void RequestScreenshot(std::filesystem::path file) = 0;
  // False when the frame's UI list would go unused, so it is not built.
  virtual bool WantsUi() const { return true; }

  void SetUiSource(UiSource source) { uiSource_ = std::move(source); }
  // The drawable size in pixels; follow window resizes with it.
  void SetViewportSize(int width, int height);
  glm::ivec2 viewportSize() const { return viewport_; }

  const RenderStats& stats() const { return stats_; }
  int framesRendered() const { return frames_; }

 protected:
  // The enabled cameras in drawing order, sized to the viewport.
  const std::vector<Camera*>& PrepareCameras();
  void BeginFrame();
  void EndFrame();

  RenderStats stats_;
  glm::ivec2 viewport_{1280, 720};

 private:
  UiSource uiSource_;
  UiDrawList ui_;
  std::vector<Camera*> cameras_;
  int frames_ = 0;
};

}  // namespace eng
