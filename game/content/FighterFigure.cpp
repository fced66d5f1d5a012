/*
 * Assembles a fighter on a scene root: skeleton first, then the components that go with it, then a
 * renderer whose skinned mesh follows the joints, and last the shadow. The mesh comes from a cache
 * keyed by the look and the skeleton's breadth, so figures with equal keys share one. The cache
 * holds weak references, and the renderers keep the meshes alive.
 */
#include "game/content/FighterFigure.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/animation/Skeleton.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/FighterBody.h"
#include "game/content/FighterFigureDetail.h"
#include "game/content/FighterShadow.h"
#include "game/content/HallData.h"
#include "game/fighters/HitFlinch.h"
#include "game/fighters/WalkFeet.h"

namespace game {

namespace {

// Built once from the designer's detail file, shared by every figure.
const FighterFigureDetail& Detail() {
  static const FighterFigureDetail detail = FighterFigureDetail::Load();
  return detail;
}

}  // namespace

// A look field that changes the body must be part of this key, or two different looks would share
// one mesh. The bars keep neighbouring fields apart; the five switches need none, being one digit
// each: mask and wrist tape alone give "10001".
std::string FighterFigure::KeyOf(const FighterLook& l) {
  auto c = [](const glm::vec4& v) { return fmt::format("{:.3f},{:.3f},{:.3f}", v.r, v.g, v.b); };
  return fmt::format("{}|{}|{}|{}|{}|{:.3f}|{:.3f}|{:.3f}|{:.3f}|{:.3f}|{}|{}|{}|{}|{}{}{}{}{}",
                     c(l.skin), c(l.primary), c(l.secondary), c(l.hairColour), c(l.tape), l.height,
                     l.bulk, l.belly, l.muscle, l.limbs, l.attire, l.pattern, l.hair, l.beard, int(l.mask),
                     int(l.facePaint), int(l.kneePads), int(l.elbowPads), int(l.wristTape));
}

std::shared_ptr<eng::Mesh> FighterFigure::BodyOf(const eng::Skeleton& skeleton,
                                                 const FighterLook& look) {
  // Opponents of a wave share a handful of looks: one body each, kept while worn.
  static std::map<std::string, std::weak_ptr<eng::Mesh>> made;
  std::vector<glm::vec3> rest;
  const auto& layout = eng::Skeleton::HumanoidLayout();
  // A rest position is relative to the parent, so it is added to the parent's sum: a parent at
  // height 1.0 and an offset of 0.3 give 1.3. This needs parents to come before their children in
  // the layout.
  for (std::size_t i = 0; i < skeleton.jointCount() && i < layout.size(); ++i) {
    const int parent = layout[i].parent;
    rest.push_back(skeleton.restPosition(i) +
                   (parent < 0 ? glm::vec3(0.0f) : rest[static_cast<std::size_t>(parent)]));
  }
  const std::string key = KeyOf(look) + fmt::format("|{}", skeleton.breadth);
  std::weak_ptr<eng::Mesh>& slot = made[key];
  // Once the last figure wearing a body is gone the lock fails, and the new mesh goes into the
  // same slot.
  if (std::shared_ptr<eng::Mesh> mesh = slot.lock()) return mesh;
  std::shared_ptr<eng::Mesh> mesh = FighterBody::Build(rest, look, Detail().body);
  slot = mesh;
  return mesh;
}

void FighterFigure::Build(eng::SceneObject& root, const FighterLook& look) {
  auto* skeleton = root.AddComponent<eng::Skeleton>();
  // Height and limbs must be set before Build, and Build must run before BodyOf reads the joints.
  skeleton->height = look.height;
  skeleton->limbs = look.limbs;
  skeleton->Build();
  root.AddComponent<HitFlinch>();
  root.AddComponent<WalkFeet>();
  auto* renderer = root.AddComponent<eng::MeshRenderer>();
  renderer->mesh = BodyOf(*skeleton, look);
  // Same order as the rest positions the body was made from, so that each weight finds its own
  // joint.
  for (std::size_t i = 0; i < skeleton->jointCount(); ++i) {
    renderer->joints.emplace_back(skeleton->joint(i)->gameObject());
  }
  const HallData& hall = HallData::Shipped();
  renderer->material.specular = hall.lighting.skinSpecular;
  renderer->material.shininess = hall.lighting.skinShininess;
  if (skeleton->jointCount() > 0) FighterShadow::Add(root, *skeleton->joint(0)->gameObject(), hall);
}

}  // namespace game
