#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/MeshCache.h"
#include "engine/render/MeshPass.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/UiPass.h"

namespace eng {

struct RendererOptions {
  // The shader dialect; by default the one of the current context.
  enum class Api { FromContext, DesktopGl, GlEs } api = Api::FromContext;
  // Frames between two looks at the GL error flag (the first frame is always
  // looked at). A browser answers glGetError only once its GPU process has
  // caught up, which stalls the page's frame behind the drawing of the last one.
  int errorCheckFrames = kDefaultErrorCheckFrames;
#ifdef __EMSCRIPTEN__
  static constexpr int kDefaultErrorCheckFrames = 600;
#else
  static constexpr int kDefaultErrorCheckFrames = 1;
#endif
};

// Draws the active scene and the UI with OpenGL 3.3 core or OpenGL ES 3.0,
// into whatever framebuffer is bound. It makes no window or context: build
// it, use it and destroy it while the platform's context is current. The
// context needs a depth buffer.
class Renderer final : public RenderSystem {
 public:
  explicit Renderer(RendererOptions options = {});
  ~Renderer() override;

  // False when the shaders did not build (the log says why); frames then draw nothing.
  bool ready() const { return ready_; }
  bool gles() const { return gles_; }

  void Render(const UiDrawList& ui) override;
  void RequestScreenshot(std::filesystem::path file) override;
  int failedScreenshots() const override { return failedScreenshots_; }
  void SceneUnloading() override;
  bool drawsPictures() const override { return ready_; }
  std::shared_ptr<Texture> RenderPicture(const PictureRequest& request) override;

  // What the last frame left in the framebuffer, top row first.
  Texture ReadPixels() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;

  const MeshCache& meshCache() const { return meshes_; }
  const TextureCache& textureCache() const { return ui_.textures(); }

 private:
  static bool ContextIsEs();
  void ClearFor(const Camera* camera, bool first);
  void DrawCameras();
  void DrawEachCamera(const std::vector<Camera*>& cameras, bool clearFirst, float pixelScale);
  bool DrawCamerasScaled(const std::vector<Camera*>& cameras);
  bool BeginView();
  void EndView(bool barred);
  void SaveRequestedScreenshots();
  void CheckErrors();

  bool gles_ = false;
  bool ready_ = false;
  bool reportedNoCamera_ = false;
  bool reportedGlError_ = false;
  int errorCheckFrames_ = 1;
  int framesUntilErrorCheck_ = 0;
  MeshCache meshes_;
  MeshPass meshPass_;
  SceneTarget target_;
  OffscreenPicture picture_;
  UiPass ui_;
  std::vector<RenderItem> items_;
  std::vector<std::filesystem::path> screenshots_;
  int failedScreenshots_ = 0;
};

}  // namespace eng
