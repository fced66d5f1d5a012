/*
 * Builds a flat oval mesh whose vertex alpha fades toward the rim, and hangs it on a figure as its
 * ground shadow. The mesh is built once and shared by the shadows, so a change to it would show
 * under each of them. Darkness, size and shrinking come from the hall's lighting, through the
 * material and the SimpleBlobShadow that Add sets up.
 */
#include "game/content/FighterShadow.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Objects.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/HallData.h"
#include "game/presentation/SimpleBlobShadow.h"

namespace game {

namespace {

// Wider along the fight's axis, where a fighter's stance and a fallen body lie.
constexpr float kHalfX = 0.55f, kHalfZ = 0.4f;
// Both outer rings need this same count, because the triangles reach the outer ring by adding
// kSegments to an index of the inner one.
constexpr int kSegments = 16;
// How dark each ring of the oval is, from the middle out.
constexpr float kRings[][2] = {{0.0f, 1.0f}, {0.55f, 0.8f}, {1.0f, 0.0f}};

std::shared_ptr<eng::Mesh> BuildOval() {
  auto mesh = std::make_shared<eng::Mesh>();
  for (const auto& ring : kRings) {
    // The middle ring has radius 0, so one vertex stands for all 16. That gives 1 + 16 + 16 = 33
    // vertices.
    const int around = ring[0] > 0.0f ? kSegments : 1;
    for (int s = 0; s < around; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      mesh->positions.emplace_back(std::cos(a) * kHalfX * ring[0], 0.0f,
                                   std::sin(a) * kHalfZ * ring[0]);
      mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
      mesh->colors.emplace_back(1.0f, 1.0f, 1.0f, ring[1]);
    }
  }
  eng::MeshBuilder build(*mesh);
  for (int s = 0; s < kSegments; ++s) {
    // Wraps the last segment back to the first: for s = 15, a is 16 and b is 1.
    const std::uint32_t next = static_cast<std::uint32_t>((s + 1) % kSegments);
    const std::uint32_t a = 1 + static_cast<std::uint32_t>(s), b = 1 + next;
    build.AddTriangle(0, a, b);
    build.AddTriangle(a, a + kSegments, b + kSegments);
    build.AddTriangle(a, b + kSegments, b);
  }
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

const std::shared_ptr<eng::Mesh>& FighterShadow::Oval() {
  static const std::shared_ptr<eng::Mesh> oval = BuildOval();
  return oval;
}

// Returns null, and creates nothing, when the hall's shadow opacity is zero, so callers must
// expect no shadow.
eng::SceneObject* FighterShadow::Add(eng::SceneObject& figure, eng::SceneObject& pelvis,
                                     const HallData& hall) {
  const HallData::Lighting& light = hall.lighting;
  if (light.shadowOpacity <= 0.0f) return nullptr;
  eng::SceneObject* shadow = eng::CreateObject("Shadow", &figure.transform());
  auto* renderer = shadow->AddComponent<eng::MeshRenderer>();
  renderer->mesh = Oval();
  renderer->material.color = {0.0f, 0.0f, 0.0f, light.shadowOpacity};
  renderer->material.blend = eng::Material::Blend::Alpha;
  auto* blob = shadow->AddComponent<SimpleBlobShadow>();
  blob->FollowBone = eng::Ref<eng::SceneObject>(&pelvis);
  blob->GroundLayerMask = eng::LayerMask::GetMask("Environment");
  blob->Yoffset = 0.015f;
  blob->BlobShadowSize = light.shadowSize;
  blob->DistanceScale = light.shadowDistanceScale;
  return shadow;
}

}  // namespace game
