#include "game/content/ArenaBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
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

// A flat top of `width` by `depth` in cells of about `cell`, facing up: lit
// per vertex, a pool of light needs vertices inside it.
std::shared_ptr<eng::Mesh> Grid(float width, float depth, float cell) {
  auto mesh = std::make_shared<eng::Mesh>();
  const int nx = std::max(1, static_cast<int>(std::ceil(width / cell)));
  const int nz = std::max(1, static_cast<int>(std::ceil(depth / cell)));
  eng::MeshBuilder build(*mesh);
  const glm::vec3 u{0, 0, depth / static_cast<float>(nz) / 2}, v{width / static_cast<float>(nx) / 2, 0, 0};
  for (int i = 0; i < nx; ++i) {
    for (int k = 0; k < nz; ++k) {
      const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(nx);
      const float z = -depth / 2 + depth * (static_cast<float>(k) + 0.5f) / static_cast<float>(nz);
      build.AddQuad({x, 0, z}, u, v);
    }
  }
  mesh->RecalculateBounds();
  return mesh;
}

// A rope along X, square in section and cut into `pieces` along its length,
// so a highlight can run along it.
std::shared_ptr<eng::Mesh> RopeMesh(float length, int pieces) {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder build(*mesh);
  const float half = 0.02f, step = length / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) {
    const float x = -length / 2 + step * (static_cast<float>(i) + 0.5f);
    const glm::vec3 along{step / 2, 0, 0};
    build.AddQuad({x, half, 0}, {0, 0, half}, along);
    build.AddQuad({x, -half, 0}, along, {0, 0, half});
    build.AddQuad({x, 0, half}, along, {0, half, 0});
    build.AddQuad({x, 0, -half}, {0, half, 0}, along);
  }
  mesh->RecalculateBounds();
  return mesh;
}

// A cone of haze `length` long down -Y from its tip, brightest at the lamp.
std::shared_ptr<eng::Mesh> BeamMesh(float length, float top, float bottom) {
  auto mesh = std::make_shared<eng::Mesh>();
  const glm::vec2 out = glm::normalize(glm::vec2(length, bottom - top));
  constexpr int kRings = 4;
  std::vector<eng::MeshBuilder::ProfilePoint> profile;
  for (int i = 0; i <= kRings; ++i) {
    const float t = static_cast<float>(i) / kRings;
    profile.push_back({top + (bottom - top) * t, -length * t, out});
  }
  eng::MeshBuilder(*mesh).AddLathe(profile, 14);
  for (const glm::vec3& p : mesh->positions) {
    const float t = -p.y / length;
    mesh->colors.emplace_back(1.0f, 1.0f, 1.0f, (1.0f - t) * (1.0f - t) * 0.85f + 0.15f);
  }
  mesh->RecalculateBounds();
  return mesh;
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
  // Lit per vertex: the canvas is a fine grid, so the rigs' pools show on it.
  Piece(scene, "Mat", Grid(matX, matZ, 0.35f), {0, kMatTop, 0}, HallOpaque(hall.mat.colour), root);
  Piece(scene, "MatEdge", eng::Mesh::Box({matX, 0.1f, matZ}), {0, kMatTop - 0.052f, 0},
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

// Steel and rope catch the rigs' light.
void Shine(eng::SceneObject* o, float specular, float shininess) {
  auto* r = o->GetComponent<eng::MeshRenderer>();
  r->material.specular = specular;
  r->material.shininess = shininess;
}

void BuildPostsAndRopes(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const HallData::Lighting& light = hall.lighting;
  const glm::vec4 post{0.75f, 0.75f, 0.8f, 1};
  const glm::vec4 rope{0.95f, 0.95f, 0.95f, 1};
  auto postMesh = eng::Mesh::Cylinder(0.08f, 1.5f, 12);
  auto capMesh = eng::Mesh::Sphere(0.1f, 10, 6);
  auto padMesh = eng::Mesh::Box(hall.turnbuckles.padSize);
  for (int sx : {-1, 1}) {
    for (int sz : {-1, 1}) {
      glm::vec3 at{sx * kRingHalfX, kMatTop + 0.75f, sz * kRingHalfZ};
      Shine(Piece(scene, "Post", postMesh, at, post, root), light.postSpecular,
            light.metalShininess);
      Shine(Piece(scene, "PostCap", capMesh, {at.x, kMatTop + 1.5f, at.z}, post, root),
            light.postSpecular, light.metalShininess);
      for (float h : {0.4f, 0.75f, 1.1f}) {
        Piece(scene, "Turnbuckle", padMesh, {at.x, kMatTop + h, at.z},
              HallOpaque(hall.turnbuckles.padColour), root);
      }
    }
  }
  auto ropeX = RopeMesh(2 * kRingHalfX, 16);
  auto ropeZ = RopeMesh(2 * kRingHalfZ, 10);
  const glm::quat acrossZ = eng::Rotation::Euler(0.0f, 90.0f, 0.0f);
  for (float h : {0.4f, 0.75f, 1.1f}) {
    for (int s : {-1, 1}) {
      Shine(Piece(scene, "Rope", ropeX, {0, kMatTop + h, s * kRingHalfZ}, rope, root),
            light.ropeSpecular, light.metalShininess);
      eng::SceneObject* side =
          Piece(scene, "Rope", ropeZ, {s * kRingHalfX, kMatTop + h, 0}, rope, root);
      side->transform().SetLocalRotation(acrossZ);
      Shine(side, light.ropeSpecular, light.metalShininess);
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

// The turn that takes -Y onto `direction`.
glm::quat DownTo(glm::vec3 direction) {
  const glm::vec3 down{0, -1, 0};
  const glm::vec3 axis = glm::cross(down, direction);
  const float sine = glm::length(axis);
  if (sine < 1e-6f) return glm::quat(1, 0, 0, 0);
  return eng::Rotation::AngleAxis(glm::degrees(std::atan2(sine, glm::dot(down, direction))),
                                  axis / sine);
}

// A beam of haze under each spot lamp, down to the mat.
void BuildBeams(eng::Scene& scene, const HallData& hall, eng::Transform* root) {
  const HallData::Lighting& l = hall.lighting;
  if (l.hazeStrength <= 0.0f) return;
  for (const HallData::Spot& spot : l.spots) {
    const glm::vec3 direction = glm::normalize(spot.aim - spot.position);
    if (direction.y > -0.1f) continue;  // aimed sideways: it never meets the mat
    const float length = (spot.position.y - kMatTop) / -direction.y;
    eng::SceneObject* beam =
        HallGlow(scene, "Beam", BeamMesh(length, l.hazeTopRadius, l.hazeBottomRadius),
                 spot.position, l.hazeColour * l.hazeStrength * spot.intensity, root);
    beam->transform().SetLocalRotation(DownTo(direction));
    beam->GetComponent<eng::MeshRenderer>()->material.blend = eng::Material::Blend::Additive;
  }
}

void Light(const HallData::Lighting& l) {
  eng::RenderSettings& light = eng::RenderSettings::Active();
  light.lightDirection = l.keyDirection;
  light.lightColor = l.keyColour * l.keyIntensity;
  light.ambientColor = l.ambientColour;
  light.spotLights.clear();
  for (const HallData::Spot& s : l.spots) {
    light.spotLights.push_back({s.position, s.aim - s.position, s.colour * s.intensity, s.range,
                                s.innerDegrees, s.outerDegrees});
  }
  light.fog = true;
  light.fogColor = l.fogColour;
  light.fogStart = l.fogStart;
  light.fogEnd = l.fogEnd;
  light.exposure = l.exposure;
  light.toneShoulder = l.shoulder;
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
  const HallData& hall = HallData::Shipped();
  Light(hall.lighting);
  eng::SceneObject* root = scene.CreateObject("Arena");
  BuildRing(scene, hall, &root->transform());
  BuildPostsAndRopes(scene, hall, &root->transform());
  BuildHall(scene, hall, &root->transform());
  BuildBeams(scene, hall, &root->transform());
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
