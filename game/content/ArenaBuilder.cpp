#include "game/content/ArenaBuilder.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/BigScreen.h"
#include "game/content/CrowdBuilder.h"
#include "game/content/HallData.h"
#include "game/content/PixelText.h"

namespace game {

namespace {

constexpr float kRingHalfX = ArenaBuilder::kRingHalfX;
constexpr float kRingHalfZ = ArenaBuilder::kRingHalfZ;
constexpr float kMatTop = 0.0f;
constexpr float kFloor = -0.9f;
constexpr int kOldCrowdDraws = 3 * 22 * 3;  // rows, seats, a shirt's three channels

eng::SceneObject* Piece(eng::Scene& scene, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                        const glm::vec3& position, const glm::vec4& colour,
                        eng::Transform* parent) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(position);
  auto* r = o->AddComponent<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material.color = colour;
  return o;
}

glm::vec4 HallOpaque(glm::vec3 colour) {
  return glm::vec4(colour, 1.0f);
}

// A glowing strip or lens: lit by itself, clear through the haze.
eng::SceneObject* HallGlow(eng::Scene& scene, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh, const glm::vec3& position,
                           glm::vec3 colour, eng::Transform* parent) {
  eng::SceneObject* o = Piece(scene, name, std::move(mesh), position, {0, 0, 0, 1}, parent);
  auto* r = o->GetComponent<eng::MeshRenderer>();
  r->material.emissive = colour;
  r->material.fog = false;
  return o;
}

// The canvas with its printed logo and a coloured border beyond the ropes,
// and the apron's skirt with the name across the side that faces the camera.
void BuildRing(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const float matX = 2 * kRingHalfX + 0.4f, matZ = 2 * kRingHalfZ + 0.4f;
  Piece(scene, "Mat", eng::Mesh::Box({matX, 0.1f, matZ}), {0, kMatTop - 0.05f, 0},
        HallOpaque(hall.mat.colour), root);
  const float border = 0.2f, print = kMatTop + 0.004f;
  const glm::vec4 edge = HallOpaque(hall.mat.borderColour);
  auto alongX = eng::Mesh::Box({matX, 0.004f, border});
  auto alongZ = eng::Mesh::Box({border, 0.004f, matZ - 2 * border});
  for (int s : {-1, 1}) {
    Piece(scene, "MatBorder", alongX, {0, print, s * (matZ - border) / 2}, edge, root);
    Piece(scene, "MatBorder", alongZ, {s * (matX - border) / 2, print, 0}, edge, root);
  }
  // Printed flat: the text's face turned up, its top away from the camera.
  eng::SceneObject* logo =
      Piece(scene, "MatLogo", PixelText::Build(hall.mat.logo, hall.mat.logoCell), {0, print, 0},
            HallOpaque(hall.mat.logoColour), root);
  logo->transform().SetLocalRotation(eng::Rotation::Euler(-90.0f, 0.0f, 0.0f));
  const float apronX = 2 * kRingHalfX + 0.5f, apronZ = 2 * kRingHalfZ + 0.5f;
  Piece(scene, "Apron", eng::Mesh::Box({apronX, 0.8f, apronZ}), {0, kMatTop - 0.5f, 0},
        HallOpaque(hall.apron.colour), root);
  Piece(scene, "ApronName", PixelText::Build(hall.apron.name, hall.apron.nameCell),
        {hall.apron.nameX, kMatTop - 0.5f, apronZ / 2 + 0.005f}, HallOpaque(hall.apron.nameColour),
        root);
}

void BuildPostsAndRopes(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const glm::vec4 post{0.75f, 0.75f, 0.8f, 1};
  const glm::vec4 rope{0.95f, 0.95f, 0.95f, 1};
  auto postMesh = eng::Mesh::Cylinder(0.08f, 1.5f, 12);
  auto capMesh = eng::Mesh::Sphere(0.1f, 10, 6);
  auto padMesh = eng::Mesh::Box(hall.turnbuckles.padSize);
  for (int sx : {-1, 1}) {
    for (int sz : {-1, 1}) {
      glm::vec3 at{sx * kRingHalfX, kMatTop + 0.75f, sz * kRingHalfZ};
      Piece(scene, "Post", postMesh, at, post, root);
      Piece(scene, "PostCap", capMesh, {at.x, kMatTop + 1.5f, at.z}, post, root);
      for (float h : {0.4f, 0.75f, 1.1f}) {
        Piece(scene, "Turnbuckle", padMesh, {at.x, kMatTop + h, at.z},
              HallOpaque(hall.turnbuckles.padColour), root);
      }
    }
  }
  auto ropeX = eng::Mesh::Box({2 * kRingHalfX, 0.04f, 0.04f});
  auto ropeZ = eng::Mesh::Box({0.04f, 0.04f, 2 * kRingHalfZ});
  for (float h : {0.4f, 0.75f, 1.1f}) {
    for (int s : {-1, 1}) {
      Piece(scene, "Rope", ropeX, {0, kMatTop + h, s * kRingHalfZ}, rope, root);
      Piece(scene, "Rope", ropeZ, {s * kRingHalfX, kMatTop + h, 0}, rope, root);
    }
  }
}

// Three steel steps up to the apron's side beside each corner the hall names.
void BuildSteps(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const float apronX = kRingHalfX + 0.25f, rise = (kMatTop - 0.1f - kFloor) / 3, tread = 0.35f;
  const float w = hall.steps.width;
  for (glm::vec2 corner : hall.steps.corners) {
    const float sx = corner.x < 0 ? -1.0f : 1.0f, sz = corner.y < 0 ? -1.0f : 1.0f;
    for (int k = 0; k < 3; ++k) {
      const float h = rise * static_cast<float>(3 - k);
      Piece(scene, "Steps", eng::Mesh::Box({tread, h, w}),
            {sx * (apronX + tread / 2 + tread * static_cast<float>(k)), kFloor + h / 2,
             sz * (kRingHalfZ - w / 2 - 0.15f)},
            HallOpaque(hall.steps.colour), root);
    }
  }
}

// Behind the ring and along both sides, with a lit rail on top; on the ramp's
// side it leaves a way through from the ramp's foot.
void BuildBarricade(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const HallData::Barricade& b = hall.barricade;
  const float backZ = -(kRingHalfZ + 0.25f + b.gap), sideX = kRingHalfX + 0.25f + b.gap;
  const float frontZ = kRingHalfZ + 0.5f, y = kFloor + b.height / 2, railY = kFloor + b.height;
  const glm::vec4 wall = HallOpaque(b.colour);
  Piece(scene, "Barrier", eng::Mesh::Box({2 * sideX, b.height, 0.15f}), {0, y, backZ}, wall, root);
  HallGlow(scene, "BarrierRail", eng::Mesh::Box({2 * sideX, 0.05f, 0.17f}), {0, railY, backZ},
           b.railColour, root);
  struct Run {
    float x, z0, z1;
  };
  const float gapStart = -1.6f, gapEnd = 0.4f;  // where the ramp comes down
  const Run runs[] = {{sideX, backZ, frontZ}, {-sideX, backZ, gapStart}, {-sideX, gapEnd, frontZ}};
  for (const Run& r : runs) {
    const float length = r.z1 - r.z0, mid = (r.z0 + r.z1) / 2;
    Piece(scene, "Barrier", eng::Mesh::Box({0.15f, b.height, length}), {r.x, y, mid}, wall, root);
    HallGlow(scene, "BarrierRail", eng::Mesh::Box({0.17f, 0.05f, length}), {r.x, railY, mid},
             b.railColour, root);
  }
}

// The ramp from the stage at the big screen's foot, with lit edges.
void BuildRampAndStage(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  Piece(scene, "Ramp", eng::Mesh::Box({2.5f, 0.3f, 6}), {-9, kFloor + 0.15f, -3},
        HallOpaque(hall.ramp.colour), root);
  auto edge = eng::Mesh::Box({0.06f, 0.04f, 6});
  for (int s : {-1, 1}) {
    HallGlow(scene, "RampEdge", edge, {-9 + s * 1.22f, kFloor + 0.31f, -3}, hall.ramp.edgeColour,
             root);
  }
  const HallData::Stage& st = hall.stage;
  Piece(scene, "Stage", eng::Mesh::Box(st.size), st.centre, HallOpaque(st.colour), root);
  HallGlow(scene, "StageEdge", eng::Mesh::Box({st.size.x, 0.05f, 0.06f}),
           st.centre + glm::vec3(0, st.size.y / 2, st.size.z / 2), st.edgeColour, root);
}

// Trusses in a square over the ring, lamps hanging under the long ones.
void BuildRigs(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const HallData::Rigs& r = hall.rigs;
  const float x = kRingHalfX + 1.0f, z = kRingHalfZ + 0.6f, beam = 0.28f;
  const glm::vec4 truss = HallOpaque(r.trussColour);
  auto alongX = eng::Mesh::Box({2 * x + beam, beam, beam});
  auto alongZ = eng::Mesh::Box({beam, beam, 2 * z});
  auto housing = eng::Mesh::Cylinder(0.16f, 0.32f, 10);
  auto lens = eng::Mesh::Cylinder(0.12f, 0.02f, 10);
  const int lamps = static_cast<int>(r.lampsPerTruss);
  for (int s : {-1, 1}) {
    Piece(scene, "Truss", alongX, {0, r.height, s * z}, truss, root);
    Piece(scene, "Truss", alongZ, {s * x, r.height, 0}, truss, root);
    for (int i = 0; i < lamps; ++i) {
      const float lx =
          lamps > 1
              ? -x + 0.6f + (2 * x - 1.2f) * static_cast<float>(i) / static_cast<float>(lamps - 1)
              : 0.0f;
      Piece(scene, "Lamp", housing, {lx, r.height - 0.3f, s * z}, {0.05f, 0.05f, 0.06f, 1}, root);
      HallGlow(scene, "LampLens", lens, {lx, r.height - 0.47f, s * z}, r.lampColour, root);
    }
  }
}

void BuildHall(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  Piece(scene, "Floor", eng::Mesh::Plane(60, 60), {0, kFloor, 0}, {0.06f, 0.06f, 0.08f, 1}, root);
  BuildSteps(scene, hall, root);
  BuildBarricade(scene, hall, root);
  BuildRampAndStage(scene, hall, root);
  BuildRigs(scene, hall, root);
  BigScreen::Build(scene, root);
}

void Light() {
  eng::RenderSettings& light = eng::RenderSettings::Active();
  light.lightDirection = {0.25f, -1.0f, -0.35f};  // spotlights from above, slightly in front
  light.lightColor = {1.0f, 0.95f, 0.85f};
  light.ambientColor = {0.16f, 0.16f, 0.22f};
  light.fog = true;
  light.fogColor = {0.02f, 0.02f, 0.04f};
  light.fogStart = 12.0f;
  light.fogEnd = 30.0f;
}

void Solid(eng::Scene& scene, const char* name, glm::vec3 centre, glm::vec3 size,
           eng::Transform* root) {
  eng::SceneObject* o = scene.CreateObject(name, root);
  o->layer = eng::LayerMask::NameToLayer("Environment");
  o->transform().SetLocalPosition(centre);
  o->AddComponent<eng::BoxCollider>()->SetSize(size);
}

}  // namespace

void ArenaBuilder::BuildColliders(eng::Scene& scene) {
  eng::SceneObject* root = scene.CreateObject("ArenaColliders");
  eng::Transform* at = &root->transform();
  // A thick mat: a fast landing never tunnels through it.
  Solid(scene, "MatCollider", {0, kMatTop - 0.5f, 0},
        {2 * kRingHalfX + 0.4f, 1.0f, 2 * kRingHalfZ + 0.4f}, at);
  Solid(scene, "FloorCollider", {0, kFloor - 0.5f, 0}, {60, 1.0f, 60}, at);
  const float wallHeight = 3.0f, thick = 0.2f;
  for (int s : {-1, 1}) {
    Solid(scene, "RopeWall", {s * (kRingHalfX + thick / 2), wallHeight / 2, 0},
          {thick, wallHeight, 2 * kRingHalfZ}, at);
    Solid(scene, "RopeWall", {0, wallHeight / 2, s * (kRingHalfZ + thick / 2)},
          {2 * kRingHalfX, wallHeight, thick}, at);
  }
}

void ArenaBuilder::Build(eng::Scene& scene) {
  BuildRingAndHall(scene);
  BuildCrowd(scene);
}

void ArenaBuilder::BuildRingAndHall(eng::Scene& scene) {
  Light();
  const HallData& hall = HallData::Shipped();
  eng::SceneObject* root = scene.CreateObject("Arena");
  BuildRing(scene, hall, &root->transform());
  BuildPostsAndRopes(scene, hall, &root->transform());
  BuildHall(scene, hall, &root->transform());
}

LivingCrowd* ArenaBuilder::BuildCrowd(eng::Scene& scene) {
  // The crowd's looks come from its own generator. The plain crowd it
  // replaced drew kOldCrowdDraws of the game's numbers while the scene was
  // built; they are still taken, so a seeded run plays out as it always has.
  for (int i = 0; i < kOldCrowdDraws; ++i) eng::Random::value();
  eng::SceneObject* root = scene.CreateObject("Fans");
  return CrowdBuilder::Build(scene, &root->transform(), HallData::Shipped(), kFloor);
}

}  // namespace game
