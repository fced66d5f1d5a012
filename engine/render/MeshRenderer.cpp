#include "engine/render/MeshRenderer.h"

#include <algorithm>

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

bool MeshRenderer::ReportMissingMesh() {
  if (missingMeshReported_) return false;
  missingMeshReported_ = true;
  return true;
}

}  // namespace eng
