#include "game/content/ArenaBuilder.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/BigScreen.h"

namespace game {

namespace {

constexpr float kRingHalfX = ArenaBuilder::kRingHalfX;
constexpr float kRingHalfZ = ArenaBuilder::kRingHalfZ;
constexpr float kMatTop = 0.0f;
constexpr float kFloor = -0.9f;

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

void BuildRing(eng::Scene& scene, eng::Transform* root) {
  const glm::vec4 mat{0.72f, 0.74f, 0.78f, 1};
  const glm::vec4 apron{0.08f, 0.1f, 0.3f, 1};
  Piece(scene, "Mat", eng::Mesh::Box({2 * kRingHalfX + 0.4f, 0.1f, 2 * kRingHalfZ + 0.4f}),
        {0, kMatTop - 0.05f, 0}, mat, root);
  Piece(scene, "Apron", eng::Mesh::Box({2 * kRingHalfX + 0.5f, 0.8f, 2 * kRingHalfZ + 0.5f}),
        {0, kMatTop - 0.5f, 0}, apron, root);
}

void BuildPostsAndRopes(eng::Scene& scene, eng::Transform* root) {
  const glm::vec4 post{0.75f, 0.75f, 0.8f, 1};
  const glm::vec4 pad{0.85f, 0.1f, 0.1f, 1};
  const glm::vec4 rope{0.95f, 0.95f, 0.95f, 1};
  auto postMesh = eng::Mesh::Cylinder(0.08f, 1.5f, 12);
  auto padMesh = eng::Mesh::Box({0.2f, 0.16f, 0.2f});
  for (int sx : {-1, 1}) {
    for (int sz : {-1, 1}) {
      glm::vec3 at{sx * kRingHalfX, kMatTop + 0.75f, sz * kRingHalfZ};
      Piece(scene, "Post", postMesh, at, post, root);
      for (float h : {0.4f, 0.75f, 1.1f}) {
        Piece(scene, "Turnbuckle", padMesh, {at.x, kMatTop + h, at.z}, pad, root);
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

void BuildFloorAndCrowd(eng::Scene& scene, eng::Transform* root) {
  Piece(scene, "Floor", eng::Mesh::Plane(60, 60), {0, kFloor, 0}, {0.06f, 0.06f, 0.08f, 1}, root);
  Piece(scene, "Barrier", eng::Mesh::Box({16, 0.9f, 0.15f}), {0, kFloor + 0.45f, -5.5f},
        {0.12f, 0.12f, 0.16f, 1}, root);
  Piece(scene, "Ramp", eng::Mesh::Box({2.5f, 0.3f, 6}), {-9, kFloor + 0.15f, -3},
        {0.15f, 0.15f, 0.2f, 1}, root);
  BigScreen::Build(scene, root);
  auto body = eng::Mesh::Box({0.45f, 0.7f, 0.3f});
  auto head = eng::Mesh::Box({0.25f, 0.25f, 0.25f});
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 22; ++i) {
      float x = -11.0f + i + (row % 2) * 0.5f;
      float z = -6.6f - row * 1.1f;
      float y = kFloor + 0.35f + row * 0.45f;
      glm::vec4 shirt{0.1f + 0.25f * eng::Random::value(), 0.1f + 0.15f * eng::Random::value(),
                      0.12f + 0.25f * eng::Random::value(), 1};
      eng::SceneObject* fan = Piece(scene, "Fan", body, {x, y, z}, shirt, root);
      Piece(scene, "FanHead", head, {0, 0.5f, 0}, {0.5f, 0.38f, 0.3f, 1}, &fan->transform());
    }
  }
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
  Light();
  eng::SceneObject* root = scene.CreateObject("Arena");
  BuildRing(scene, &root->transform());
  BuildPostsAndRopes(scene, &root->transform());
  BuildFloorAndCrowd(scene, &root->transform());
}

}  // namespace game
