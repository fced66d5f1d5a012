/*
 * Packs several fans into one skinned mesh. For each fan the parts come first and AddJoints last,
 * since AddPart numbers joints by the count of finished fans; Finish then hands mesh and joints to
 * a renderer.
 */
#include "game/content/FanGroup.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

FanGroup::FanGroup() : mesh_(std::make_shared<eng::Mesh>()) {}

void FanGroup::AddPart(const eng::Mesh& part, int joint, glm::vec3 at, glm::vec3 scale,
                       glm::vec3 unscale, glm::vec3 colour, float reachScale) {
  const auto base = static_cast<std::uint32_t>(mesh_->positions.size());
  // The third fan's left arm is 2 * 3 + 1 = 7; eight fans end at 23.
  const auto j = static_cast<std::uint8_t>(fans_ * kJointsPerFan + joint);
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    const glm::vec3 p = at + part.positions[i] * scale;
    mesh_->positions.push_back(p);
    // Normals divide by the scale where positions multiply, which keeps them square to an unevenly
    // scaled surface.
    mesh_->normals.push_back(glm::normalize(part.normals[i] / scale * unscale));
    mesh_->colors.emplace_back(colour, 1.0f);
    mesh_->joints.emplace_back(j, 0, 0, 0);
    mesh_->weights.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
    mesh_->skinReach = std::max(mesh_->skinReach, glm::length(p) * reachScale);
  }
  for (std::uint32_t index : part.indices) mesh_->indices.push_back(base + index);
}

// The order must match the joint numbers of AddPart: body, left, right.
void FanGroup::AddJoints(eng::Transform* body, eng::Transform* leftArm, eng::Transform* rightArm) {
  for (eng::Transform* t : {body, leftArm, rightArm}) joints_.emplace_back(t->gameObject());
  ++fans_;
}

void FanGroup::Finish(eng::Scene& scene, eng::Transform* parent) {
  if (empty()) return;
  // Each part is built in its joint's own frame.
  mesh_->bindPoses.assign(joints_.size(), glm::mat4(1.0f));
  mesh_->RecalculateBounds();
  eng::SceneObject* o = scene.CreateObject("FanGroup", parent);
  auto* r = o->AddComponent<eng::MeshRenderer>();
  r->mesh = mesh_;
  // The bind poses were counted from this list, so it is moved out only afterwards.
  r->joints = std::move(joints_);
  *this = FanGroup();
}

}  // namespace game
