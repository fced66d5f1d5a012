/*
 * Keeps the program-wide list of switched-on renderers and poses skinned meshes from their joints.
 * OnEnable adds a renderer and both OnDisable and the destructor take it out, so the list's raw
 * pointers do not outlive their objects. SkinMatrices and SkinBounds start from skinned() and give
 * up at the first dead joint.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace eng {

namespace {

std::vector<MeshRenderer*>& Registry() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

std::uint64_t switchedOn = 0;

}  // namespace

MeshRenderer::~MeshRenderer() {
  Unregister();
}

void MeshRenderer::OnEnable() {
  auto& renderers = Registry();
  // A repeated OnEnable neither lists the renderer twice nor raises the count.
  if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) {
    renderers.push_back(this);
    ++switchedOn;
  }
}

void MeshRenderer::OnDisable() {
  Unregister();
}

void MeshRenderer::Unregister() {
  auto& renderers = Registry();
  renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() {
  return Registry();
}

std::uint64_t MeshRenderer::enabledVersion() {
  return switchedOn;
}

bool MeshRenderer::skinned() const {
  // Spare joints are ignored; with fewer joints than bind poses, the loops below would index past
  // the end.
  return mesh && mesh->skinned() && joints.size() >= mesh->bindPoses.size();
}

bool MeshRenderer::SkinMatrices(std::vector<glm::mat4>& out) const {
  out.clear();
  if (!skinned()) return false;
  for (std::size_t i = 0; i < mesh->bindPoses.size(); ++i) {
    SceneObject* joint = joints[i].get();
    if (!joint) return false;
    out.push_back(joint->transform().localToWorldMatrix() * mesh->bindPoses[i]);
  }
  return true;
}

bool MeshRenderer::SkinBounds(glm::vec3& center, glm::vec3& extents) const {
  if (!skinned()) return false;
  // Starts inside out so the first joint sets both corners. Joints at x 1 and 3 with a reach of
  // 0.5 give centre 2, half-extent 1.5.
  glm::vec3 low(1e30f), high(-1e30f);
  for (std::size_t i = 0; i < mesh->bindPoses.size(); ++i) {
    SceneObject* joint = joints[i].get();
    if (!joint) return false;
    const glm::vec3 at = joint->transform().position();
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  center = (low + high) * 0.5f;
  extents = (high - low) * 0.5f + glm::vec3(mesh->skinReach);
  return true;
}

bool MeshRenderer::ReportMissingMesh() {
  if (missingMeshReported_) return false;
  missingMeshReported_ = true;
  return true;
}

}  // namespace eng
