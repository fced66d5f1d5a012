/*
 * Turns one frame's cameras and UI list into GL calls on the bound framebuffer. Cameras go first,
 * either straight into the view or through a smaller offscreen target that is stretched over it,
 * and the UI follows across the whole drawable. Requested screenshots are read back after that, so
 * they include the UI. The viewport and scissor are shared GL state: each camera path puts them
 * back before the UI pass runs. Pictures drawn off screen use the same mesh pass, mesh cache and
 * item list as the frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"

namespace eng {

// At least 1, because an interval of 0 would set the countdown in CheckErrors to -1, past the zero
// it waits for.
Renderer::Renderer(RendererOptions options) : errorCheckFrames_(std::max(options.errorCheckFrames, 1)) {
  gles_ = options.api == RendererOptions::Api::FromContext
              ? ContextIsEs()
              : options.api == RendererOptions::Api::GlEs;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // An empty GL viewport is ignored, which keeps the default size of the base class.
  if (viewport[2] > 0 && viewport[3] > 0) SetViewportSize(viewport[2], viewport[3]);
  // Two separate calls rather than one && expression, so that the UI pass is set up, and its
  // errors logged, even when the mesh shaders fail.
  bool meshesBuilt = meshPass_.Init(gles_);
  bool uiBuilt = ui_.Init(gles_);
  ready_ = meshesBuilt && uiBuilt;
  if (!ready_) Log::Error("Renderer: shaders did not build; nothing will be drawn");
}

Renderer::~Renderer() = default;

// ES contexts start their version string with these nine characters; a null string counts as
// desktop GL.
bool Renderer::ContextIsEs() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

void Renderer::Render(const UiDrawList& ui) {
  BeginFrame();
  glViewport(0, 0, viewport_.x, viewport_.y);
  DrawCameras();
  ui_.Draw(ui, viewport_, stats_);
  EndFrame();
  SaveRequestedScreenshots();
  CheckErrors();
}

void Renderer::DrawCameras() {
  const std::vector<Camera*>& cameras = PrepareCameras();
  if (cameras.empty()) {
    ClearFor(nullptr, true);
    if (!reportedNoCamera_) Log::Info("Renderer: no camera is enabled; only the UI is drawn");
    reportedNoCamera_ = true;
    return;
  }
  // The scaled path gives up before it draws a camera, so falling through to the direct path
  // repeats nothing.
  if (renderScale() < 1.0f && DrawCamerasScaled(cameras)) return;
  const bool barred = BeginView();
  // With bars, BeginView has already cleared the colour, so the first camera need not.
  DrawEachCamera(cameras, !barred, 1.0f);
  EndView(barred);
}

void Renderer::DrawEachCamera(const std::vector<Camera*>& cameras, bool clearFirst,
                              float pixelScale) {
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    ClearFor(cameras[i], i == 0 && clearFirst);
    RenderQueue::Collect(*cameras[i], pixelScale, items_, stats_);
    meshPass_.Draw(*cameras[i], items_, RenderSettings::Active(), meshes_, stats_);
  }
}

// Into the offscreen target at the render scale, then stretched over the view.
// False when there is no target to draw into.
bool Renderer::DrawCamerasScaled(const std::vector<Camera*>& cameras) {
  GLint window = 0;
  // Read before Bind, which replaces the binding; the blit needs it as its destination.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  const glm::ivec2 scene = sceneSize();
  if (!target_.Bind(scene)) return false;
  const PixelRect view = viewRect();
  glViewport(0, 0, scene.x, scene.y);
  // The scale is scene pixels per view pixel: a view 720 high drawn 360 high gives 0.5.
  DrawEachCamera(cameras, true, static_cast<float>(scene.y) / view.size.y);
  const GLuint into = static_cast<GLuint>(window);
  // The stretched picture covers the view; only bars need a clear.
  glBindFramebuffer(GL_FRAMEBUFFER, into);
  // Has to come before the blit, since it clears the view's area as well as the bars.
  if (view != PixelRect{{0, 0}, viewport_}) ClearFor(nullptr, true);
  target_.BlitTo(into, {view.origin.x, viewport_.y - view.origin.y - view.size.y}, view.size);
  glViewport(0, 0, viewport_.x, viewport_.y);
  return true;
}

// Bars (black) where the view does not reach, then drawing kept to the view.
// True when there are bars.
bool Renderer::BeginView() {
  const PixelRect view = viewRect();
  if (view == PixelRect{{0, 0}, viewport_}) return false;
  // Cleared before the scissor is on, as glClear obeys it. Afterwards the cameras' own clears stay
  // inside the view and leave the bars black.
  ClearFor(nullptr, true);
  // In a drawable 721 high, a view 600 high that starts 60 from the top has its bottom edge at 61.
  const int bottom = viewport_.y - view.origin.y - view.size.y;  // GL counts from the bottom
  glViewport(view.origin.x, bottom, view.size.x, view.size.y);
  glScissor(view.origin.x, bottom, view.size.x, view.size.y);
  glEnable(GL_SCISSOR_TEST);
  return true;
}

void Renderer::EndView(bool barred) {
  if (!barred) return;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, viewport_.x, viewport_.y);
}

// Depth is cleared for each camera, so a later one draws over the earlier ones whatever their
// depths. Without a solid background it keeps their colour.
void Renderer::ClearFor(const Camera* camera, bool first) {
  bool solid = camera && camera->clearFlags == Camera::ClearFlags::SolidColor;
  // The first camera always clears the colour, so no old frame shows through.
  glm::vec4 color = solid ? camera->backgroundColor : glm::vec4(0, 0, 0, 1);
  glClearColor(color.r, color.g, color.b, color.a);
  // glClear skips the depth buffer while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (solid || first ? GL_COLOR_BUFFER_BIT : 0));
}

std::shared_ptr<Texture> Renderer::RenderPicture(const PictureRequest& request) {
  // A factor below 1 counts as 1. A 128x128 request with a factor of 2 is drawn at 256x256, and
  // End is given the same factor.
  const int supersample = std::max(1, request.supersample);
  const glm::ivec2 drawn = request.size * supersample;
  if (!ready_ || !request.camera || drawn.x <= 0 || drawn.y <= 0) return nullptr;
  if (!picture_.Begin(drawn, request.background)) return nullptr;
  request.camera->SetPixelSize(drawn.x, drawn.y);
  // Its own counts: the frame's stay those of the frame.
  RenderStats stats;
  RenderQueue::CollectFrom(request.renderers, *request.camera, items_, stats);
  meshPass_.Draw(*request.camera, items_, request.lighting, meshes_, stats);
  items_.clear();
  return std::make_shared<Texture>(picture_.End(supersample));
}

void Renderer::RequestScreenshot(std::filesystem::path file) {
  screenshots_.push_back(std::move(file));
}

void Renderer::SaveRequestedScreenshots() {
  if (screenshots_.empty()) return;
  // One read serves all the files waiting, and the queue is emptied even if some fail: a failed
  // file is counted, not retried.
  Texture picture = ReadPixels();
  for (const auto& file : screenshots_) {
    if (Screenshot::SavePng(picture, file)) {
      Log::Info(fmt::format("screenshot saved to {}", file.string()));
    } else {
      ++failedScreenshots_;
    }
  }
  screenshots_.clear();
}

Texture Renderer::ReadPixels() const {
  return Screenshot::ReadFramebuffer(viewport_.x, viewport_.y);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
  return Screenshot::SavePng(ReadPixels(), file);
}

void Renderer::SceneUnloading() {
  // Only expired meshes go, but all UI textures do, because those are keyed by the address of a
  // CPU texture that may be gone.
  meshes_.PruneExpired();
  ui_.textures().Clear();
}

void Renderer::CheckErrors() {
  if (reportedGlError_) return;
  const bool due = framesUntilErrorCheck_ == 0;
  // With an interval of 600 the counter starts at 0, so frame 1 is checked, then it runs from 599
  // down to 0 and frame 601 is next. After the first error is reported the checks stop for good.
  framesUntilErrorCheck_ = due ? errorCheckFrames_ - 1 : framesUntilErrorCheck_ - 1;
  if (!due) return;
  GLenum error = glGetError();
  if (error == GL_NO_ERROR || reportedGlError_) return;
  Log::Error(fmt::format("Renderer: GL error 0x{:04x} during a frame", error));
  reportedGlError_ = true;
}

}  // namespace eng
