/*
 * Turns a list of renderers into the sorted items one camera should draw. Each renderer passes
 * through AddIfSeen, which drops it if it has no mesh or lies outside the frustum, then picks a
 * level of detail from its size on screen. Collect and CollectFrom differ only in the list they
 * walk and the pixel scale, and share CollectAmong for the rest.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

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

// Half-size of the world-aligned box around the turned one. Absolute values keep the axes from
// cancelling: a box of half-size 1 turned 45 degrees about y reaches 1.41 along x and z.
glm::vec3 WorldExtents(const Mesh& mesh, const glm::mat4& model) {
  glm::vec3 extents = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
  glm::mat3 axes(model);
  return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y +
         glm::abs(axes[2]) * extents.z;
}

// Pixels per world unit at one unit in front of the camera.
float PixelsPerUnit(const Camera& camera) {
  // For 1080 pixels and a 60 degree field of view this is 540 / tan(30°), about 935.
  return static_cast<float>(camera.pixelHeight()) /
         (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
}

bool HasMesh(MeshRenderer& renderer) {
  if (renderer.mesh) return true;
  if (renderer.ReportMissingMesh()) {
    Log::Warning(fmt::format("MeshRenderer on '{}' has no mesh; nothing is drawn",
                             renderer.gameObject()->name));
  }
  return false;
}

}  // namespace

namespace {

// Adds the renderer if the camera sees it, at the detail its size calls for.
void AddIfSeen(MeshRenderer& renderer, const Frustum::Planes& frustum, const glm::vec3& eye,
               const glm::vec3& forward, float pixelsPerUnit, std::vector<RenderItem>& out,
               RenderStats& stats) {
  if (!HasMesh(renderer)) return;
  const Mesh& mesh = *renderer.mesh;
  glm::mat4 model = renderer.transform().localToWorldMatrix();
  glm::vec3 center, extents;
  const bool skinned = renderer.SkinBounds(center, extents);
  if (!skinned) {
    center = WorldCenter(mesh, model);
    extents = WorldExtents(mesh, model);
  }
  // Bounds takes the full size, hence the doubled half-extents.
  if (!Frustum::TestPlanesAABB(frustum, Bounds(center, extents * 2.0f))) {
    ++stats.meshesCulled;
    return;
  }
  const float depth = glm::dot(center - eye, forward);
  // Nearer than its own size (or straddling the eye): always full detail.
  const float diameter = 2.0f * glm::length(extents);
  // At 935 pixels per unit, a diameter of 2 at depth 20 covers about 94 pixels. The test also
  // keeps zero and negative depths out of the division.
  const float pixels = depth > diameter ? diameter * pixelsPerUnit / depth : 1e30f;
  const std::shared_ptr<Mesh>& drawn = RenderQueue::DetailFor(renderer.mesh, pixels);
  if (drawn->indices.empty()) return;  // too small for this detail to show
  out.push_back({&renderer, drawn.get(), &drawn, model, skinned, depth});
}

template <class Renderers>
void CollectAmong(const Renderers& renderers, const Camera& camera, float pixelScale,
                  std::vector<RenderItem>& out, RenderStats& stats) {
  out.clear();
  const Frustum::Planes frustum = camera.frustumPlanes();
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  const float pixelsPerUnit = PixelsPerUnit(camera) * pixelScale;
  for (MeshRenderer* renderer : renderers) {
    AddIfSeen(*renderer, frustum, eye, forward, pixelsPerUnit, out, stats);
  }
  // Stable, so renderers at equal depth keep their list order from frame to frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const RenderItem& a, const RenderItem& b) { return a.depth < b.depth; });
}

}  // namespace

void RenderQueue::Collect(const Camera& camera, float pixelScale, std::vector<RenderItem>& out,
                          RenderStats& stats) {
  CollectAmong(MeshRenderer::enabledRenderers(), camera, pixelScale, out, stats);
}

void RenderQueue::CollectFrom(const std::vector<MeshRenderer*>& renderers,
                              const Camera& camera, std::vector<RenderItem>& out,
                              RenderStats& stats) {
  CollectAmong(renderers, camera, 1.0f, out, stats);
}

void RenderQueue::ReportMissingMeshes() {
  for (MeshRenderer* renderer : MeshRenderer::enabledRenderers()) HasMesh(*renderer);
}

const std::shared_ptr<Mesh>& RenderQueue::DetailFor(const std::shared_ptr<Mesh>& mesh,
                                                    float pixels) {
  const std::shared_ptr<Mesh>* chosen = &mesh;
  while ((*chosen)->distant && pixels < (*chosen)->distantBelowPixels) chosen = &(*chosen)->distant;
  return *chosen;
}

}  // namespace eng
