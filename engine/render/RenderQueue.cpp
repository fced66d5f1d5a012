#include "engine/render/RenderQueue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

glm::vec3 WorldCenter(const Mesh& mesh, const glm::mat4& model) {
  glm::vec3 center = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
  return glm::vec3(model * glm::vec4(center, 1.0f));
}

bool InView(const Frustum::Planes& frustum, const Mesh& mesh, const glm::mat4& model) {
  glm::vec3 extents = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
  glm::mat3 axes(model);
  glm::vec3 worldExtents =
      glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
  return Frustum::TestPlanesAABB(frustum, Bounds(WorldCenter(mesh, model), worldExtents * 2.0f));
}

const Mesh* MeshOf(MeshRenderer& renderer) {
  if (renderer.mesh) return renderer.mesh.get();
  if (renderer.ReportMissingMesh()) {
    Log::Warning(fmt::format("MeshRenderer on '{}' has no mesh; nothing is drawn",
                             renderer.gameObject()->name));
  }
  return nullptr;
}

}  // namespace

void RenderQueue::Collect(const Camera& camera, std::vector<RenderItem>& out, RenderStats& stats) {
  out.clear();
  const Frustum::Planes frustum = camera.frustumPlanes();
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  for (MeshRenderer* renderer : MeshRenderer::enabledRenderers()) {
    const Mesh* mesh = MeshOf(*renderer);
    if (!mesh) continue;
    glm::mat4 model = renderer->transform().localToWorldMatrix();
    if (!InView(frustum, *mesh, model)) {
      ++stats.meshesCulled;
      continue;
    }
    out.push_back({renderer, mesh, model, glm::dot(WorldCenter(*mesh, model) - eye, forward)});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const RenderItem& a, const RenderItem& b) { return a.depth < b.depth; });
}

}  // namespace eng
