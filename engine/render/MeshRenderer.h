#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// Draws a mesh at its object's transform. Switching the component off
// (SetEnabled(false)) or its object hides it.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;
  // The joints a skinned mesh follows, in the order of its bind poses.
  std::vector<Ref<SceneObject>> joints;

  bool skinned() const;
  // Each joint's world matrix times its bind pose; false unless skinned and
  // every joint is alive.
  bool SkinMatrices(std::vector<glm::mat4>& out) const;
  // The posed mesh's world bounds: its joints' grown by the mesh's reach.
  bool SkinBounds(glm::vec3& center, glm::vec3& extents) const;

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
