/*
 * Builds the props as scene templates: each is a function static holding a builder, made on first
 * request and handed out by pointer, so it outlives the objects made from it. A builder puts
 * primitive meshes under the root, then adds the body, collider and script, with figures from
 * PropData::Shipped. Register names the pickup layer and publishes the templates that are loaded
 * by name; held and broken forms are reached only by pointer from weapons and crates. Hand
 * anchors, kill boxes and the throw clip are made directly, without a template.
 */
#include "game/content/PropTemplates.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/TimeToLive.h"
#include "game/content/EffectResources.h"
#include "game/content/PropData.h"
#include "game/fighters/BreakableObject.h"
#include "game/fighters/HealthPickup.h"
#include "game/fighters/KillBox.h"
#include "game/fighters/Projectile.h"
#include "game/fighters/WeaponPickup.h"

namespace game {

namespace {

constexpr int kPickupLayerSlot = 12;

const glm::vec3 kSteel{0.82f, 0.84f, 0.88f};
const glm::vec3 kHandle{0.12f, 0.1f, 0.1f};
const glm::vec3 kWood{0.62f, 0.42f, 0.22f};
const glm::vec3 kGrip{0.15f, 0.15f, 0.2f};
const glm::vec3 kBallRed{0.9f, 0.2f, 0.15f};
const glm::vec3 kCrate{0.55f, 0.36f, 0.17f};
const glm::vec3 kSlat{0.38f, 0.24f, 0.1f};
const glm::vec3 kKitWhite{0.95f, 0.95f, 0.93f};
const glm::vec3 kCross{0.85f, 0.08f, 0.1f};

// One mesh is shared by all the box pieces; their size comes from the scale given to Piece.
std::shared_ptr<eng::Mesh> BoxMesh() {
  static auto m = eng::Mesh::Box();
  return m;
}
// A radius of 0.5 makes the ball one unit across, so a scale of 0.22 gives a ball 0.22 wide.
std::shared_ptr<eng::Mesh> BallMesh() {
  static auto m = eng::Mesh::Sphere(0.5f, 14, 10);
  return m;
}
// One unit across and one long, standing along Y, so a scale reads as width, length, width. The
// bat's parts are turned 90 degrees about Z to lie along X.
std::shared_ptr<eng::Mesh> RodMesh() {
  static auto m = eng::Mesh::Cylinder(0.5f, 1.0f, 12);
  return m;
}

eng::SceneObject* Piece(eng::SceneObject& parent, std::shared_ptr<eng::Mesh> mesh,
                        glm::vec3 position, glm::vec3 scale, glm::vec3 colour,
                        glm::vec3 degrees = {}) {
  eng::SceneObject* p = eng::CreateObject(parent.name + ".mesh", &parent.transform());
  p->transform().SetLocalPosition(position);
  p->transform().SetLocalRotation(eng::Rotation::Euler(degrees));
  p->transform().SetLocalScale(scale);
  // The layer is copied at this moment, so one given to the root later does not reach the piece.
  // Pieces have no collider; contact goes by the root's layer.
  p->layer = parent.layer;
  auto* r = p->AddComponent<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material.color = {colour, 1.0f};
  return p;
}

// Shapes along local +X, so a weapon lies flat on the floor or points out of
// the fist the way its anchor turns it.
void KnifeShape(eng::SceneObject& root) {
  // The blade runs from 0.01 to 0.27 along X and the handle from -0.135 to -0.005, with the guard
  // at the origin between them. The origin is the point that is placed on the hand anchor.
  Piece(root, BoxMesh(), {0.14f, 0, 0}, {0.26f, 0.012f, 0.05f}, kSteel);
  Piece(root, BoxMesh(), {0.0f, 0, 0}, {0.02f, 0.03f, 0.09f}, kSteel);
  Piece(root, BoxMesh(), {-0.07f, 0, 0}, {0.13f, 0.03f, 0.035f}, kHandle);
}
void BatShape(eng::SceneObject& root) {
  // The parts overlap so that no gap shows: barrel 0.175 to 0.725, neck -0.07 to 0.23, grip -0.17
  // to -0.03.
  Piece(root, RodMesh(), {0.45f, 0, 0}, {0.09f, 0.55f, 0.09f}, kWood, {0, 0, 90});
  Piece(root, RodMesh(), {0.08f, 0, 0}, {0.05f, 0.3f, 0.05f}, kWood, {0, 0, 90});
  Piece(root, RodMesh(), {-0.1f, 0, 0}, {0.055f, 0.14f, 0.055f}, kGrip, {0, 0, 90});
}
void BallShape(eng::SceneObject& root) {
  Piece(root, BallMesh(), {}, glm::vec3(0.22f), kBallRed);
  // The band is 0.225 wide against the ball's 0.22, so it shows through the surface as a white
  // stripe.
  Piece(root, BoxMesh(), {}, {0.225f, 0.03f, 0.225f}, {0.95f, 0.95f, 0.95f});
}

// Lying items pop out of crates, so they have a body; on their own layer
// they never shove a fighter nor stand in a hit box.
void MakeItem(eng::SceneObject& root, float radius) {
  // The layer is found by name, so PropTemplates::Register must have named it before an item is
  // built.
  root.layer = eng::LayerMask::NameToLayer(PropTemplates::kPickupLayer);
  auto* body = root.AddComponent<eng::Rigidbody>();
  // The collider is a sphere and would roll; with its rotation frozen the item stays the way up it
  // was placed.
  body->SetFreezeRotation(true);
  root.AddComponent<eng::SphereCollider>()->SetRadius(radius);
}

// The builder captures tag and shape by value, as it runs long after this call has returned.
eng::SceneTemplate Held(const char* name, const char* tag, void (*shape)(eng::SceneObject&)) {
  return {name, [=](eng::SceneObject& root) {
            root.tag = tag;
            shape(root);
          }};
}

const eng::SceneTemplate* HeldKnife() {
  static const eng::SceneTemplate t = Held("HeldKnife", "knife", KnifeShape);
  return &t;
}
const eng::SceneTemplate* HeldBall() {
  static const eng::SceneTemplate t = Held("HeldBall", "ball", BallShape);
  return &t;
}
// No anchor for a bat: the template's placement holds it up out of the fist.
const eng::SceneTemplate* HeldBat() {
  static const eng::SceneTemplate t = {
      "HeldBat", [](eng::SceneObject& root) {
        // Turning by -90 about Z takes the shape's +X to -Y, the same turn AddHandAnchors gives
        // the knife.
        root.transform().SetLocalRotation(eng::Rotation::Euler(0, 0, -90));
        BatShape(root);
      }};
  return &t;
}

// Two splintered halves that drop and then go.
const eng::SceneTemplate* BrokenBat() {
  static const eng::SceneTemplate t = {
      "BrokenBat", [](eng::SceneObject& root) {
        Piece(root, RodMesh(), {0.1f, 0, 0}, {0.09f, 0.25f, 0.09f}, kWood, {0, 0, 70});
        Piece(root, RodMesh(), {-0.15f, -0.05f, 0.05f}, {0.05f, 0.22f, 0.05f}, kWood, {0, 30, 110});
        // Both halves hang under one root with one body, so they fall together.
        MakeItem(root, 0.08f);
        root.AddComponent<TimeToLive>()->LifeTime = PropData::Shipped().debrisLifeTime;
      }};
  return &t;
}

const eng::SceneTemplate* CrateDebris() {
  static const eng::SceneTemplate t = {
      "CrateDebris", [](eng::SceneObject& root) {
        // Each row is a plank's position, then its turn in degrees. The root gets no body or
        // collider, so the planks stay where they appear and block nobody until their time is up.
        const glm::vec3 planks[][2] = {{{0.25f, 0.03f, 0.1f}, {0, 20, 8}},
                                       {{-0.2f, 0.03f, -0.15f}, {0, -35, -5}},
                                       {{0.05f, 0.09f, 0.22f}, {0, 80, 12}},
                                       {{-0.05f, 0.03f, 0.2f}, {0, 60, 0}}};
        for (const auto& p : planks)
          Piece(root, BoxMesh(), p[0], {0.6f, 0.05f, 0.12f}, kCrate, p[1]);
        root.AddComponent<TimeToLive>()->LifeTime = PropData::Shipped().debrisLifeTime;
      }};
  return &t;
}

// Each call makes a new Weapon, so using up one item's timesToUse leaves the other items alone. A
// null broken means the weapon has no broken form.
std::shared_ptr<Weapon> MakeWeapon(const PropData::WeaponStats& s, const eng::SceneTemplate* held,
                                   const eng::SceneTemplate* broken) {
  auto w = std::make_shared<Weapon>();
  w->weaponName = s.weaponName;
  w->playerHandPrefab = held;
  w->WeaponEndState = broken;
  w->timesToUse = s.timesToUse;
  w->degenerateType = s.degenerateType;
  // The attack is copied because the shipped data holds it by shared pointer: a change made
  // through a weapon would otherwise reach every later weapon of that kind.
  w->damageObject = std::make_shared<DamageObject>(*s.attack);
  w->useSound = s.useSound;
  w->breakSound = s.breakSound;
  return w;
}

// The arguments say where to find things and are followed only when an item is built: with
// &PropData::bat, data.*stats is data.bat, and held and broken are called then. Making the
// template therefore does not read the props file.
eng::SceneTemplate WeaponItem(const char* name, const PropData::WeaponStats PropData::*stats,
                              void (*shape)(eng::SceneObject&), const eng::SceneTemplate* (*held)(),
                              const eng::SceneTemplate* (*broken)()) {
  return {name, [=](eng::SceneObject& root) {
            const PropData& data = PropData::Shipped();
            shape(root);
            MakeItem(root, 0.12f);
            auto* pickup = root.AddComponent<WeaponPickup>();
            pickup->weapon = MakeWeapon(data.*stats, held(), broken ? broken() : nullptr);
            pickup->SFX = "Pickup";
            pickup->pickUpRange = data.pickUpRange;
          }};
}

}  // namespace

// Neither the knife nor the ball names a broken form; of the three weapons only the bat does.
const eng::SceneTemplate* PropTemplates::KnifePickup() {
  static const eng::SceneTemplate t =
      WeaponItem("KnifePickup", &PropData::knife, KnifeShape, HeldKnife, nullptr);
  return &t;
}

const eng::SceneTemplate* PropTemplates::BatPickup() {
  static const eng::SceneTemplate t =
      WeaponItem("BatPickup", &PropData::bat, BatShape, HeldBat, BrokenBat);
  return &t;
}

const eng::SceneTemplate* PropTemplates::BallPickup() {
  static const eng::SceneTemplate t =
      WeaponItem("BallPickup", &PropData::ball, BallShape, HeldBall, nullptr);
  return &t;
}

// A white case with a red cross on its lid and its front.
const eng::SceneTemplate* PropTemplates::HealthPickup() {
  static const eng::SceneTemplate t = {
      "HealthPickup", [](eng::SceneObject& root) {
        const PropData& data = PropData::Shipped();
        // The case is centred half its height up, so the origin is at its bottom. The lid's bars
        // span 0.239 to 0.251 in height, just through the lid at 0.24, and the front bars likewise
        // stand out from the face at z = 0.14.
        Piece(root, BoxMesh(), {0, 0.12f, 0}, {0.4f, 0.24f, 0.28f}, kKitWhite);
        Piece(root, BoxMesh(), {0, 0.245f, 0}, {0.24f, 0.012f, 0.07f}, kCross);
        Piece(root, BoxMesh(), {0, 0.245f, 0}, {0.07f, 0.012f, 0.2f}, kCross);
        Piece(root, BoxMesh(), {0, 0.12f, 0.142f}, {0.16f, 0.05f, 0.01f}, kCross);
        Piece(root, BoxMesh(), {0, 0.12f, 0.142f}, {0.05f, 0.16f, 0.01f}, kCross);
        MakeItem(root, 0.14f);
        // MakeItem has just added this sphere. Raised by its own radius, it touches the ground at
        // the origin's height, level with the bottom of the case.
        root.GetComponent<eng::SphereCollider>()->SetCenter({0, 0.14f, 0});
        // Inside this class the bare name means the static method HealthPickup, so the component
        // needs its namespace.
        auto* pickup = root.AddComponent<game::HealthPickup>();
        pickup->RestoreHP = data.RestoreHP;
        pickup->pickupSFX = "Pickup";
        pickup->pickUpRange = data.pickUpRange;
      }};
  return &t;
}

// Slatted wooden box; a blow smashes it and may leave a medkit.
const eng::SceneTemplate* PropTemplates::Crate() {
  static const eng::SceneTemplate t = {
      "Crate", [](eng::SceneObject& root) {
        const float s = 0.7f;
        Piece(root, BoxMesh(), {0, s / 2, 0}, glm::vec3(s), kCrate);
        // Two crossed slats on the front and two on the back. With s = 0.7 they are centred at z =
        // 0.355 and 0.02 thick, so they reach 0.015 beyond the face at 0.35.
        for (float z : {-1.0f, 1.0f}) {
          Piece(root, BoxMesh(), {0, s / 2, z * (s / 2 + 0.005f)}, {s * 0.95f, 0.08f, 0.02f}, kSlat,
                {0, 0, 45});
          Piece(root, BoxMesh(), {0, s / 2, z * (s / 2 + 0.005f)}, {s * 0.95f, 0.08f, 0.02f}, kSlat,
                {0, 0, -45});
        }
        root.layer = eng::LayerMask::NameToLayer("DestroyableObject");
        // The collider matches the plain box and, like it, is raised by half its size, so the
        // crate stands on its origin.
        auto* box = root.AddComponent<eng::BoxCollider>();
        box->SetSize(glm::vec3(s));
        box->SetCenter({0, s / 2, 0});
        auto* breakable = root.AddComponent<BreakableObject>();
        breakable->hitSFX = "PropBreak";
        breakable->destroyedGO = CrateDebris();
        breakable->spawnItem = PropTemplates::HealthPickup();
        breakable->spawnChance = PropData::Shipped().crateSpawnChance;
        breakable->destroyOnHit = true;
      }};
  return &t;
}

// The ball in flight does not go through MakeItem: on the pickup layer it would pass through
// fighters and crates, since Register switches those contacts off.
const eng::SceneTemplate* PropTemplates::BallProjectile() {
  static const eng::SceneTemplate t = {
      kBallProjectile, [](eng::SceneObject& root) {
        const PropData& data = PropData::Shipped();
        BallShape(root);
        auto* body = root.AddComponent<eng::Rigidbody>();
        // Without gravity the throw does not drop on its way.
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
        root.AddComponent<eng::SphereCollider>()->SetRadius(0.12f);
        auto* shot = root.AddComponent<Projectile>();
        shot->speed = data.projectileSpeed;
        shot->destroyOnHit = true;
        // Each shot gets its own copy of the ball's attack, apart from the shipped record.
        shot->damage = std::make_shared<DamageObject>(*data.ball.attack);
        // A throw that hits nobody must not fly on for ever.
        root.AddComponent<TimeToLive>()->LifeTime = data.projectileLifeTime;
      }};
  return &t;
}

void PropTemplates::Register() {
  // The slot is named first because the loop below looks up "Pickup" as well; that entry keeps
  // items from pushing each other.
  eng::LayerMask::SetLayerName(kPickupLayerSlot, kPickupLayer);
  for (const char* other : {"Player", "Enemy", "DestroyableObject", "Pickup"}) {
    eng::LayerMask::IgnoreLayerCollision(kPickupLayerSlot, eng::LayerMask::NameToLayer(other));
  }
  for (const eng::SceneTemplate* t :
       {KnifePickup(), BatPickup(), BallPickup(), HealthPickup(), Crate(), BallProjectile()}) {
    eng::Resources::AddTemplate(*t);
  }
}

const eng::SceneTemplate* PropTemplates::HeldBatTemplate() {
  return HeldBat();
}

// The anchors are empty children that give a held weapon its place and turn relative to the hand
// bone.
void PropTemplates::AddHandAnchors(eng::SceneObject& handBone) {
  struct Anchor {
    const char* name;
    glm::vec3 position;
    glm::vec3 degrees;
  };
  // Blade and barrel carry on from the forearm, so a jab becomes a stab or
  // an aimed shot; the ball sits in the palm.
  const Anchor anchors[] = {{"Knife", {0, -0.06f, 0}, {0, 0, -90}},
                            {"Gun", {0, -0.05f, 0}, {0, 0, -90}},
                            {"Ball", {0, -0.1f, 0}, {0, 0, 0}}};
  for (const Anchor& a : anchors) {
    eng::SceneObject* o = eng::CreateObject(a.name, &handBone.transform());
    o->transform().SetLocalPosition(a.position);
    o->transform().SetLocalRotation(eng::Rotation::Euler(a.degrees));
  }
}

// For a half size of {12, 7} and a floor at -0.9, the side boxes are centred at x = 13 and -13 and
// are 18 long, so they also cover the corners; the end boxes sit at z = 8 and -8 and are 24 long.
// All are centred at y = -2.4 with their tops at -1.4, half a metre under the floor, so someone
// standing at the edge does not touch them.
void PropTemplates::AddKillBoxes(eng::Scene& scene, glm::vec2 halfSize, float floorY) {
  const float depth = 2.0f;  // how far below the floor and how wide a box is
  const glm::vec3 boxes[][2] = {
      {{halfSize.x + depth / 2, 0, 0}, {depth, depth, 2 * halfSize.y + 2 * depth}},
      {{-halfSize.x - depth / 2, 0, 0}, {depth, depth, 2 * halfSize.y + 2 * depth}},
      {{0, 0, halfSize.y + depth / 2}, {2 * halfSize.x, depth, depth}},
      {{0, 0, -halfSize.y - depth / 2}, {2 * halfSize.x, depth, depth}}};
  for (const auto& b : boxes) {
    eng::SceneObject* o = scene.CreateObject("KillBox");
    o->transform().SetPosition(b[0] + glm::vec3(0, floorY - depth / 2 - 0.5f, 0));
    auto* c = o->AddComponent<eng::BoxCollider>();
    c->SetSize(b[1]);
    c->SetIsTrigger(true);
    o->AddComponent<KillBox>()->RestartOnPlayerKill = true;
  }
}

// The arm draws back until half of releaseTime, whips forward to releaseTime and is back in its
// first pose at duration, so the clip ends as it began. A releaseTime of 0.4 puts the drawn-back
// key at 0.2. It should lie between 0 and duration, or the keys fall out of order.
std::shared_ptr<eng::AnimationClip> PropTemplates::ThrowClip(float releaseTime, float duration) {
  using eng::Skeleton;
  auto clip = std::make_shared<eng::AnimationClip>("ThrowBall", duration, false);
  const float back = releaseTime * 0.5f;
  clip->RotationEuler(Skeleton::kUpperArmR, 0, {-50, 0, -20})
      .RotationEuler(Skeleton::kUpperArmR, back, {40, 0, -30})
      .RotationEuler(Skeleton::kUpperArmR, releaseTime, {-110, 0, -10})
      .RotationEuler(Skeleton::kUpperArmR, duration, {-50, 0, -20})
      .RotationEuler(Skeleton::kLowerArmR, 0, {-100, 0, 0})
      .RotationEuler(Skeleton::kLowerArmR, back, {-120, 0, 0})
      .RotationEuler(Skeleton::kLowerArmR, releaseTime, {-10, 0, 0})
      .RotationEuler(Skeleton::kLowerArmR, duration, {-100, 0, 0});
  // The event falls on the same time as the outstretched pose, so the ball leaves as the arm is
  // extended. It carries the name under which Register publishes the projectile.
  clip->Event(releaseTime, "SpawnProjectile", std::string(kBallProjectile));
  return clip;
}

}  // namespace game
