#include "game/content/FighterFigure.h"

#include <memory>
#include <string_view>

#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/FighterFigureDetail.h"

namespace game {

namespace {

using eng::Mesh;
using eng::Skeleton;

struct Part {
  std::string_view joint;
  std::shared_ptr<Mesh> (*mesh)();
  glm::vec3 offset;  // from the joint, for a 1.8 m figure
  glm::vec3 scale;
  int colour;  // 0 skin, 1 primary, 2 secondary
};

// Built once from the designer's detail file, shared by every figure.
const FighterFigureDetail& Detail() {
  static const FighterFigureDetail detail = FighterFigureDetail::Load();
  return detail;
}
std::shared_ptr<Mesh> Box() {
  static auto mesh = Mesh::Box();
  return mesh;
}
std::shared_ptr<Mesh> Trim() {
  static auto mesh = Detail().Trim();
  return mesh;
}
std::shared_ptr<Mesh> Ball() {
  static auto mesh = Detail().Ball();
  return mesh;
}
std::shared_ptr<Mesh> Limb() {
  static auto mesh = Detail().Limb();
  return mesh;
}

// Limbs hang down from their joint to the next one; the chest is broad so the
// shoulders read from the side camera.
const Part kParts[] = {
    {Skeleton::kPelvis, Box, {0, -0.02f, 0}, {0.36f, 0.2f, 0.24f}, 1},
    {Skeleton::kSpine, Box, {0, 0.1f, 0}, {0.32f, 0.2f, 0.2f}, 0},
    {Skeleton::kChest, Box, {0, 0.1f, 0}, {0.5f, 0.26f, 0.27f}, 0},
    {Skeleton::kNeck, Limb, {0, 0.04f, 0}, {0.1f, 0.05f, 0.1f}, 0},
    {Skeleton::kHead, Ball, {0, 0.1f, 0}, {0.24f, 0.27f, 0.25f}, 1},
    {Skeleton::kUpperArmL, Limb, {0, -0.13f, 0}, {0.13f, 0.15f, 0.13f}, 0},
    {Skeleton::kLowerArmL, Limb, {0, -0.12f, 0}, {0.11f, 0.13f, 0.11f}, 0},
    {Skeleton::kHandL, Ball, {0, -0.04f, 0}, {0.13f, 0.13f, 0.13f}, 2},
    {Skeleton::kUpperArmR, Limb, {0, -0.13f, 0}, {0.13f, 0.15f, 0.13f}, 0},
    {Skeleton::kLowerArmR, Limb, {0, -0.12f, 0}, {0.11f, 0.13f, 0.11f}, 0},
    {Skeleton::kHandR, Ball, {0, -0.04f, 0}, {0.13f, 0.13f, 0.13f}, 2},
    {Skeleton::kThighL, Limb, {0, -0.2f, 0}, {0.16f, 0.2f, 0.16f}, 1},
    {Skeleton::kShinL, Limb, {0, -0.2f, 0}, {0.13f, 0.19f, 0.13f}, 0},
    {Skeleton::kFootL, Box, {0, -0.03f, 0.05f}, {0.12f, 0.1f, 0.26f}, 1},
    {Skeleton::kThighR, Limb, {0, -0.2f, 0}, {0.16f, 0.2f, 0.16f}, 1},
    {Skeleton::kShinR, Limb, {0, -0.2f, 0}, {0.13f, 0.19f, 0.13f}, 0},
    {Skeleton::kFootR, Box, {0, -0.03f, 0.05f}, {0.12f, 0.1f, 0.26f}, 1},
};

// Kneepads and a mask band: small extras in the second colour.
const Part kTrim[] = {
    {Skeleton::kShinL, Trim, {0, -0.02f, 0.05f}, {0.12f, 0.1f, 0.06f}, 2},
    {Skeleton::kShinR, Trim, {0, -0.02f, 0.05f}, {0.12f, 0.1f, 0.06f}, 2},
    {Skeleton::kHead, Trim, {0, 0.12f, 0.1f}, {0.2f, 0.05f, 0.08f}, 2},
    {Skeleton::kPelvis, Trim, {0, 0.08f, 0}, {0.37f, 0.04f, 0.25f}, 2},
};

void Hang(Skeleton& skeleton, const Part& part, const FighterLook& look) {
  eng::Transform* joint = skeleton.joint(part.joint);
  if (!joint) return;
  const float size = look.height / 1.8f;
  const bool torso = part.joint == Skeleton::kChest;
  glm::vec3 scale = part.scale * size;
  if (torso) scale.x *= look.bulk;
  eng::SceneObject* piece = eng::CreateObject(std::string(part.joint) + ".mesh", joint);
  piece->transform().SetLocalPosition(part.offset * size);
  piece->transform().SetLocalScale(scale);
  auto* renderer = piece->AddComponent<eng::MeshRenderer>();
  renderer->mesh = part.mesh();
  const glm::vec4 colours[] = {look.skin, look.primary, look.secondary};
  renderer->material.color = colours[part.colour];
}

}  // namespace

void FighterFigure::Build(eng::SceneObject& root, const FighterLook& look) {
  auto* skeleton = root.AddComponent<Skeleton>();
  skeleton->height = look.height;
  skeleton->Build();
  for (const Part& part : kParts) Hang(*skeleton, part, look);
  for (const Part& part : kTrim) Hang(*skeleton, part, look);
}

}  // namespace game
