/*
 * Builds the punching bag as a scene template: coloured primitives as children for the look, and
 * one capsule body on the root, held by a point joint, for the physics. Register only hands Build
 * over under kName; the bag itself is made when the template is instantiated. The root's origin is
 * the bag's middle, and the chain, the joint and the dust offset are measured from it.
 */
#include "game/content/PracticeBag.h"

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/PunchingBagHits.h"
#include "game/match/PunchingBagScript.h"

namespace game {

namespace {

constexpr float kBagRadius = 0.32f;
constexpr float kBagHeight = 1.3f;
constexpr float kBagMass = 20.0f;
constexpr float kBagDrag = 0.4f;  // settles after a few swings
const glm::vec4 kLeather{0.55f, 0.08f, 0.07f, 1.0f};
const glm::vec4 kBand{0.1f, 0.1f, 0.1f, 1.0f};
const glm::vec4 kChain{0.7f, 0.7f, 0.72f, 1.0f};

void Piece(eng::SceneObject& root, const char* name, std::shared_ptr<eng::Mesh> mesh, glm::vec3 at,
           glm::vec4 colour) {
  eng::SceneObject* o = eng::CreateObject(name, &root.transform());
  o->transform().SetLocalPosition(at);
  auto* renderer = o->AddComponent<eng::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material.color = colour;
}

}  // namespace

void PracticeBag::Register() {
  eng::Resources::AddTemplate(eng::SceneTemplate{kName, Build});
}

void PracticeBag::Build(eng::SceneObject& root) {
  root.layer = eng::LayerMask::NameToLayer("DestroyableObject");
  Piece(root, "Bag", eng::Mesh::Capsule(kBagRadius, kBagHeight), glm::vec3(0.0f), kLeather);
  // The band's middle is 1.3 / 2 - 0.25 = 0.4 above the bag's, and the extra 0.02 of radius keeps
  // it outside the leather.
  Piece(root, "TopBand", eng::Mesh::Cylinder(kBagRadius + 0.02f, 0.08f),
        {0.0f, kBagHeight * 0.5f - 0.25f, 0.0f}, kBand);
  // The chain fills the gap from the bag's top at 0.65 to the joint at 1.4: 0.75 long, centred at
  // 1.025.
  Piece(root, "Chain", eng::Mesh::Cylinder(0.02f, kChainLength - kBagHeight * 0.5f),
        {0.0f, (kChainLength + kBagHeight * 0.5f) * 0.5f, 0.0f}, kChain);
  auto* capsule = root.AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(kBagRadius);
  capsule->SetHeight(kBagHeight);
  auto* body = root.AddComponent<eng::Rigidbody>();
  body->SetMass(kBagMass);
  body->SetDrag(kBagDrag);
  root.AddComponent<eng::PointJoint>()->anchor = {0.0f, kChainLength, 0.0f};
  root.AddComponent<PunchingBagScript>()->offset = {0.0f, kHangHeight, 0.0f};
  root.AddComponent<PunchingBagHits>();
}

}  // namespace game
