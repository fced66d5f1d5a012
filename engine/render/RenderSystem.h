#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/PictureRequest.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace eng {

class Camera;

// The drawing system of a run: the GL renderer in a window, the null one
// headless. Each frame it draws the enabled cameras in depth order, then the
// UI on top.
class RenderSystem : public EngineSystem {
 public:
  // Part of the drawable in pixels, measured from its top-left corner.
  struct PixelRect {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{1, 1};
    bool operator==(const PixelRect&) const = default;
  };

  // Fills the UI draw list of the frame (the UI module's canvas).
  using UiSource = std::function<void(UiDrawList&)>;

  void Present(float dt) override;
  // One frame with this UI on top; Present calls it with the UI source's list.
  virtual void Render(const UiDrawList& ui) = 0;
  // Saved after the next frame is drawn.
  virtual void RequestScreenshot(std::filesystem::path file) = 0;
  // Screenshots that could not be written (each logged), so a run can end with an error.
  virtual int failedScreenshots() const { return 0; }
  // False when the frame's UI list would go unused, so it is not built.
  virtual bool WantsUi() const { return true; }
  // Whether RenderPicture can draw anything: ask before building what a
  // picture shows, so that a run without drawing pays nothing for it.
  virtual bool drawsPictures() const { return false; }
  // Draws the request off screen now, between frames or inside one, and hands
  // the picture back for the UI; null where nothing is drawn (the null
  // renderer, a refused target): the caller shows a stand-in.
  virtual std::shared_ptr<Texture> RenderPicture(const PictureRequest& /*request*/) {
    return nullptr;
  }

  void SetUiSource(UiSource source) { uiSource_ = std::move(source); }
  // The drawable size in pixels; follow window resizes with it.
  void SetViewportSize(int width, int height);
  glm::ivec2 viewportSize() const { return viewport_; }
  // The narrowest width-to-height ratio of the cameras' picture. A drawable at
  // least this wide is filled: a wider one sees more of the world at the sides
  // and the same height of it. A narrower one gets the picture of this ratio
  // across its width, centred between bars above and below, so it still sees
  // the whole height. 0 fills the drawable whatever its shape.
  void SetViewAspect(float aspect) { viewAspect_ = aspect; }
  float viewAspect() const { return viewAspect_; }
  PixelRect viewRect() const;
  // The 3D view is drawn at this fraction of the view's size (each side,
  // 0.25 to 1) and stretched over it; the UI keeps the full resolution.
  void SetRenderScale(float scale);
  // At most this many pixels for the 3D view (0: no limit): on a screen of more,
  // the render scale is lowered until the view fits, whatever was asked above.
  // A phone's screen has two to three times the pixels of a 720p window, and
  // the UI on top keeps them all.
  void SetScenePixelBudget(double pixels) { scenePixelBudget_ = pixels; }
  // The scale the view is drawn at now: the one asked, within the pixel budget.
  float renderScale() const;
  // The view's size in the pixels the 3D view is drawn at.
  glm::ivec2 sceneSize() const;

  const RenderStats& stats() const { return stats_; }
  int framesRendered() const { return frames_; }

 protected:
  // The enabled cameras in drawing order, sized to the viewport.
  const std::vector<Camera*>& PrepareCameras();
  void BeginFrame();
  void EndFrame();

  RenderStats stats_;
  glm::ivec2 viewport_{1280, 720};
  float viewAspect_ = 0.0f;
  float renderScale_ = 1.0f;
  double scenePixelBudget_ = 0.0;

 private:
  UiSource uiSource_;
  UiDrawList ui_;
  std::vector<Camera*> cameras_;
  int frames_ = 0;
};

}  // namespace eng
