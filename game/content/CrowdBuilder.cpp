/*
 * Fills the hall with a block of stands behind the ring and one on each side, then adds a pool of
 * hidden camera flashes. One seat counter runs through all the blocks and seeds the hash behind
 * every fan's looks, so changing the seat counts or the order of the blocks changes who sits
 * where. Each fan goes two ways: its parts and joints into the current FanGroup, which is finished
 * whenever it is full, and its joints and temper into LivingCrowd's list.
 */
#include "game/content/CrowdBuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/render/MeshRenderer.h"
#include "game/content/FanGroup.h"
#include "game/presentation/LivingCrowd.h"

namespace game {

namespace {

constexpr float kTorsoWidth = 0.44f, kTorsoHeight = 0.62f, kTorsoDepth = 0.28f;
constexpr float kArmLength = 0.5f;
constexpr float kSeatHeight = 0.45f;  // the torso's foot above its riser

// One number in 0..1 per seat and question, the same every run.
float SeatHash(std::uint32_t seat, std::uint32_t question) {
  // Multiplication binds tighter than ^, so seat and question are scaled apart and then mixed.
  // Unsigned overflow wraps by definition, which keeps the result the same on every platform.
  std::uint32_t h = seat * 2654435761u ^ (question + 0x9e3779b9u) * 40503u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // The low 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// Scales the hash to an index: 0.5 with five entries gives 2.5, so entry 2. The list must not be
// empty, since the modulo would then divide by zero.
template <class T>
const T& PickFor(const std::vector<T>& list, std::uint32_t seat, std::uint32_t question) {
  return list[static_cast<std::size_t>(SeatHash(seat, question) * static_cast<float>(list.size())) %
              list.size()];
}

// A box hanging from its top face: an arm turns about its shoulder.
std::shared_ptr<eng::Mesh> HangingArmBox(glm::vec3 size) {
  auto mesh = eng::Mesh::Box(size);
  // Moves the box down by half its height, so an arm 0.5 long reaches from 0 to -0.5 and the
  // joint's origin is the shoulder.
  for (glm::vec3& p : mesh->positions) p.y -= size.y / 2;
  // The bounds were made for the old positions, and the raised version marks the mesh as changed.
  mesh->RecalculateBounds();
  ++mesh->version;
  return mesh;
}

eng::SceneObject* CrowdPart(eng::Scene& scene, const char* name,
                            const std::shared_ptr<eng::Mesh>& mesh, glm::vec3 at, glm::vec3 scale,
                            glm::vec3 colour, eng::Transform* parent) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<eng::MeshRenderer>();
  r->mesh = mesh;
  r->material.color = glm::vec4(colour, 1.0f);
  return o;
}

// One set of meshes serves every fan; Build keeps it alive until the last group is finished.
struct CrowdMeshes {
  std::shared_ptr<eng::Mesh> torso = eng::Mesh::Box({kTorsoWidth, kTorsoHeight, kTorsoDepth});
  std::shared_ptr<eng::Mesh> head = eng::Mesh::Sphere(0.13f, 8, 6);
  std::shared_ptr<eng::Mesh> hair = eng::Mesh::Box({0.25f, 0.08f, 0.25f});
  std::shared_ptr<eng::Mesh> arm = HangingArmBox({0.12f, kArmLength, 0.12f});
};

// A bare transform with no renderer: the visible parts are drawn by the group's skinned mesh.
eng::Transform* Joint(eng::Scene& scene, const char* name, glm::vec3 at, glm::vec3 scale,
                      eng::Transform* parent) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  return &o->transform();
}

// Each trait asks the hash its own question number, 1 to 8 here and 9 for the jitter in Build.
// Reusing a number would tie two traits together, such as one shirt always going with one skin.
void AddFan(eng::Scene& scene, const CrowdMeshes& meshes, const HallData::Crowd& crowd,
            std::uint32_t seat, glm::vec3 at, float facing, eng::Transform* parent,
            FanGroup& group, LivingCrowd& out) {
  const glm::vec2 build = PickFor(crowd.builds, seat, 1);
  const glm::vec3 shirt = PickFor(crowd.shirts, seat, 2);
  const glm::vec3 skin = PickFor(crowd.skins, seat, 3);
  // About half the fans have bare arms, coloured like their skin.
  const glm::vec3 sleeves = SeatHash(seat, 4) < 0.5f ? skin : shirt;
  const glm::vec3 buildScale{build.x, build.y, 1.0f};
  eng::Transform* b = Joint(scene, "Fan", at, buildScale, parent);
  // The head and hair keep their size on any build: the body's scale undone.
  const glm::vec3 undo = 1.0f / buildScale;
  const float top = kTorsoHeight / 2;
  // The larger of the two build scales goes with the parts that hang on the scaled body; the arms
  // pass 1, as their joints undo that scale.
  const float reach = std::max(build.x, build.y);
  // The skinned shader turns normals by the joint's matrix itself, build and all.
  const glm::vec3 unbuild = undo * undo;
  group.AddPart(*meshes.torso, 0, glm::vec3(0.0f), glm::vec3(1.0f), unbuild, shirt, reach);
  group.AddPart(*meshes.head, 0, {0, top + 0.15f, 0}, undo, unbuild, skin, reach);
  if (SeatHash(seat, 5) < 0.7f) {
    group.AddPart(*meshes.hair, 0, {0, top + 0.25f, -0.01f}, undo, unbuild,
                  PickFor(crowd.hair, seat, 6), reach);
  }
  // Measured before the body's scale is applied. For a build 1.2 wide this is 0.22 + 0.05 = 0.27,
  // which scales to 0.324: the torso's half width of 0.264 plus half an arm's 0.06, so the arm
  // touches the side on any build.
  const float shoulder = kTorsoWidth / 2 + 0.06f / build.x;
  LivingCrowd::Fan s;
  s.body = b;
  s.leftArm = Joint(scene, "FanArm", {-shoulder, top - 0.04f, 0}, undo, b);
  s.rightArm = Joint(scene, "FanArm", {shoulder, top - 0.04f, 0}, undo, b);
  // Joint numbers follow the order given to AddJoints below: 0 is the body, 1 the left arm, 2 the
  // right.
  group.AddPart(*meshes.arm, 1, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(1.0f), sleeves, 1.0f);
  group.AddPart(*meshes.arm, 2, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(1.0f), sleeves, 1.0f);
  group.AddJoints(s.body, s.leftArm, s.rightArm);
  s.seat = at;
  s.facing = facing;
  // A share of a full turn in radians, so that fans do not sway in step: a hash of 0.25 gives
  // about 1.57.
  s.phase = 6.2831853f * SeatHash(seat, 7);
  s.eagerness = SeatHash(seat, 8);
  out.fans.push_back(s);
}

}  // namespace

LivingCrowd* CrowdBuilder::Build(eng::Scene& scene, eng::Transform* parent, const HallData& hall,
                                    float floorY) {
  const HallData::Crowd& c = hall.crowd;
  eng::SceneObject* root = scene.CreateObject(kName, parent);
  eng::Transform* at = &root->transform();
  auto* crowd = root->AddComponent<LivingCrowd>();
  // Filled by position, so this order must match the order of the fields in the motion struct.
  crowd->motion = {c.swayDegrees,           c.swayHz,        c.riseHeight,
                   c.cheerSeconds,          c.finishSeconds, c.flashesPerSecond,
                   c.cheerFlashesPerSecond, c.flashSeconds};
  const CrowdMeshes meshes;
  const auto rows = static_cast<int>(c.rows), seats = static_cast<int>(c.seatsPerRow);
  const auto sideRows = static_cast<int>(c.sideRows), sideSeats = static_cast<int>(c.sideSeats);
  const float width = static_cast<float>(seats) * c.seatSpacing;
  std::uint32_t seat = 0;
  FanGroup group;
  auto addFan = [&](glm::vec3 place, float facing) {
    AddFan(scene, meshes, c, seat++, place, facing, at, group, *crowd);
    if (group.full()) group.Finish(scene, at);
  };
  // Behind the ring, facing the camera's side; a riser under every row but the first.
  for (int row = 0; row < rows; ++row) {
    const float z = c.firstRowZ - static_cast<float>(row) * c.rowDepth;
    const float riser = static_cast<float>(row) * c.rowRise;
    if (riser > 0.0f) {
      CrowdPart(scene, "Stand", eng::Mesh::Box({width + 1.0f, riser, c.rowDepth}),
                {0, floorY + riser / 2, z}, glm::vec3(1.0f), c.standColour, at);
    }
    for (int i = 0; i < seats; ++i) {
      // Centres the row on x = 0: four seats stand at -1.5, -0.5, 0.5 and 1.5 spacings. Odd rows
      // shift by half a seat, so fans look between those in front.
      const float x =
          (static_cast<float>(i) - static_cast<float>(seats - 1) / 2 + (row % 2 ? 0.5f : 0.0f)) *
          c.seatSpacing;
      // Up to 0.06 either way. It must be read before addFan raises the counter, to belong to the
      // fan about to be placed.
      const float jitter = (SeatHash(seat, 9) - 0.5f) * 0.12f;
      // A fan is placed by the torso's centre, hence the extra half height: 0.45 + 0.31 = 0.76
      // above the riser.
      addFan({x + jitter, floorY + riser + kSeatHeight + kTorsoHeight / 2, z}, 0.0f);
    }
  }
  // Beside the ring, facing it; the side of the ramp stands beyond the ramp.
  for (int side : {1, -1}) {
    const float firstX = side > 0 ? c.sideFirstRowX : c.sideFirstRowX + 2.0f;
    for (int row = 0; row < sideRows; ++row) {
      const float x = static_cast<float>(side) * (firstX + static_cast<float>(row) * c.rowDepth);
      const float riser = static_cast<float>(row) * c.rowRise;
      const float depth = static_cast<float>(sideSeats) * c.seatSpacing;
      const float zMid = c.firstRowZ + 0.8f + depth / 2;
      if (riser > 0.0f) {
        CrowdPart(scene, "Stand", eng::Mesh::Box({c.rowDepth, riser, depth}),
                  {x, floorY + riser / 2, zMid}, glm::vec3(1.0f), c.standColour, at);
      }
      for (int i = 0; i < sideSeats; ++i) {
        const float z = c.firstRowZ + 0.8f +
                        (static_cast<float>(i) + 0.5f + (row % 2 ? 0.5f : 0.0f)) * c.seatSpacing;
        // The block on the positive x side turns by -90 to look towards negative x, the other by
        // 90, so both face inwards.
        addFan({x, floorY + riser + kSeatHeight + kTorsoHeight / 2, z},
               side > 0 ? -90.0f : 90.0f);
      }
    }
  }
  // Hands over the last, partly filled group, whose fans would otherwise have joints but no mesh.
  // It also runs when the last fan has just completed a group, so Finish must accept having
  // nothing left.
  group.Finish(scene, at);
  auto card = eng::Mesh::Box({0.12f, 0.12f, 0.02f});
  for (int i = 0; i < kFlashes; ++i) {
    eng::SceneObject* o = scene.CreateObject("CameraFlash", at);
    o->transform().SetLocalPosition({0.0f, LivingCrowd::kHiddenY, 0.0f});
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->mesh = card;
    // Black base colour leaves the emissive part to make the light, and with fog off distance does
    // not dim it.
    r->material.color = {0, 0, 0, 1};
    r->material.emissive = c.flashColour * 1.0f;
    r->material.fog = false;
    crowd->flashes.push_back(&o->transform());
  }
  return crowd;
}

}  // namespace game
