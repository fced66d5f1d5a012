#pragma once

#include <vector>

#include "engine/render/MeshBatches.h"
#include "engine/render/MeshCache.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

namespace eng {

class Camera;

// Draws lit meshes for one camera: Lambert light and ambient, glow, fog. Lit
// per vertex: the primitives are tessellated finely enough for it, and pixels
// are what a software renderer or a phone's GPU is short of. Renderers of
// one mesh are drawn with one instanced call.
class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init(bool gles);
  void Draw(const Camera& camera, const std::vector<RenderItem>& items,
            const RenderSettings& settings, MeshCache& meshes, RenderStats& stats);

 private:
  void BeginCamera(const Camera& camera, const RenderSettings& settings);
  void UploadInstances();
  void AppendInstance(const RenderItem& item);
  void DrawBatch(const MeshBatch& batch, MeshCache& meshes);

  ShaderProgram program_;
  GLint viewProjection_ = -1;
  GLint toLight_ = -1;
  GLint lightColor_ = -1;
  GLint ambient_ = -1;
  GLint cameraPosition_ = -1;
  GLint fogColor_ = -1;
  GLint fogRange_ = -1;
  bool sceneFog_ = false;
  GLuint instanceBuffer_ = 0;
  MeshBatches batches_;
  std::vector<float> instances_;
};

}  // namespace eng
