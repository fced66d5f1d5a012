#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"

namespace game {

// Fans drawn together: a software renderer (a phone browser's fallback, Mesa's
// llvmpipe) pays for every instance of a call much as for a call of its own, so
// a few fans share one skinned mesh, each posed by three joints of it (its
// body, with the head and hair riding on it, and its two arms), in their colours.
class FanGroup {
 public:
  static constexpr int kJointsPerFan = 3;
  static constexpr int kFans = 24 / kJointsPerFan;  // the skinned shader's joints

  FanGroup();
  bool full() const { return fans_ == kFans; }
  bool empty() const { return fans_ == 0; }

  // A part of the next fan at its `joint` (0 body, 1 left arm, 2 right arm),
  // placed at `at` and scaled by `scale` in the joint's frame; the normals are
  // multiplied by `unscale` against the joint's own scale. `reachScale`: the
  // most the joint's scale stretches a vertex.
  void AddPart(const eng::Mesh& part, int joint, glm::vec3 at, glm::vec3 scale, glm::vec3 unscale,
               glm::vec3 colour, float reachScale);
  // The next fan's joints; its parts are added before.
  void AddJoints(eng::Transform* body, eng::Transform* leftArm, eng::Transform* rightArm);
  // The renderer that draws the group, on an object under `parent`; the group starts anew.
  void Finish(eng::Scene& scene, eng::Transform* parent);

 private:
  std::shared_ptr<eng::Mesh> mesh_;
  std::vector<eng::Ref<eng::SceneObject>> joints_;
  int fans_ = 0;
};

}  // namespace game
