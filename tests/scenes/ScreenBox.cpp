/*
 * Skins a figure's vertices on the CPU and takes the bounds of their projections.
 */
#include "ScreenBox.h"

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace scenetest {

eng::Rect ScreenBox(const eng::SceneObject& figure) {
  const eng::Camera* camera = eng::Camera::main();
  // Inside out at first, so the first vertex sets both corners; with no skinned vertex the box
  // comes back inverted.
  glm::vec2 lo(1e9f), hi(-1e9f);
  std::vector<glm::mat4> skin;
  for (const eng::MeshRenderer* r : figure.GetComponentsInChildren<eng::MeshRenderer>()) {
    if (!r->mesh || !r->enabled() || !r->SkinMatrices(skin)) continue;
    const eng::Mesh& m = *r->mesh;
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
      glm::vec4 world(0.0f);
      for (int k = 0; k < 4; ++k) {
        // Four joints blended by weight; weights that sum to 1 keep w at 1.
        world += m.weights[v][k] * (skin[m.joints[v][k]] * glm::vec4(m.positions[v], 1.0f));
      }
      const glm::vec2 screen(camera->WorldToScreenPoint(glm::vec3(world)));
      lo = glm::min(lo, screen);
      hi = glm::max(hi, screen);
    }
  }
  return {lo, hi};
}

}  // namespace scenetest
