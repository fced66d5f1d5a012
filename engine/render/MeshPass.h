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

// Draws lit meshes for one camera: a directional light, spot lights and
// ambient (Lambert, with Blinn highlights), glow, fog and tone mapping; then
// the blended meshes over them, shadows before beams. Lit per vertex: the
// primitives are tessellated finely enough for it, and pixels are what a
// software renderer or a phone's GPU is short of. Renderers of one mesh are
// drawn with one instanced call.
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
  // One variant of the mesh shader and where its uniforms are.
  struct Program {
    ShaderProgram shader;
    GLint viewProjection = -1;
    GLint toLight = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint cameraPosition = -1;
    GLint fogColor = -1;
    GLint fogRange = -1;
    GLint tone = -1;
    GLint spotCount = -1;
    GLint spotPosition = -1;
    GLint spotDirection = -1;
    GLint spotColor = -1;
    GLint spotCone = -1;
    GLint joints = -1;
    bool Build(const char* name, bool skinned, bool gles);
    void Begin(const Camera& camera, const RenderSettings& settings) const;
  };

  void SortByBlend(const std::vector<RenderItem>& items);
  void DrawItems(const Camera& camera, const RenderSettings& settings,
                 const std::vector<RenderItem>& items, MeshCache& meshes, RenderStats& stats);
  void BeginCamera(const Camera& camera, const RenderSettings& settings);
  void UploadInstances();
  void AppendInstance(const RenderItem& item);
  void DrawBatch(const MeshBatch& batch, MeshCache& meshes);

  Program plain_;
  Program skinned_;
  bool sceneFog_ = false;
  std::vector<glm::mat4> palette_;
  GLuint instanceBuffer_ = 0;
  MeshBatches batches_;
  std::vector<RenderItem> opaque_, alpha_, additive_;
  std::vector<float> instances_;
};

}  // namespace eng
