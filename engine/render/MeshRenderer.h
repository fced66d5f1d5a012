#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// Draws a mesh at its object's transform. Switching the component off
// (SetEnabled(false)) or its object hides it.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;

  ~MeshRenderer() override;
  void OnEnable() override;
  void OnDisable() override;

  // Renderers that are switched on, in the order they were switched on.
  static const std::vector<MeshRenderer*>& enabledRenderers();
  // Changes each time a renderer is switched on.
  static std::uint64_t enabledVersion();

  // True the first time only, so a missing mesh is reported once.
  bool ReportMissingMesh();

 private:
  void Unregister();

  bool missingMeshReported_ = false;
};

}  // namespace eng
