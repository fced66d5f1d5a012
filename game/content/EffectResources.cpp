#include "game/content/EffectResources.h"

#include <memory>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/TimeToLive.h"
#include "game/content/PropData.h"

namespace game {

namespace {

struct Blob {
  glm::vec3 offset;
  glm::vec3 scale;
};

void AddBlob(eng::SceneObject& root, const Blob& blob, glm::vec3 colour, bool glows) {
  static auto ball = eng::Mesh::Sphere(0.5f, 10, 6);
  eng::SceneObject* piece = eng::CreateObject(root.name + ".puff", &root.transform());
  piece->transform().SetLocalPosition(blob.offset);
  piece->transform().SetLocalScale(blob.scale);
  auto* r = piece->AddComponent<eng::MeshRenderer>();
  r->mesh = ball;
  r->material.color = {colour, 1.0f};
  if (glows) r->material.emissive = colour;
}

// A burst of a few blobs so the effect reads as a splash, not a ball.
eng::SceneTemplate Effect(const char* name, std::initializer_list<Blob> blobs, glm::vec3 colour,
                          bool glows, float PropData::*lifeTime) {
  std::vector<Blob> parts(blobs);
  return {name, [=](eng::SceneObject& root) {
            for (const Blob& b : parts) AddBlob(root, b, colour, glows);
            root.AddComponent<TimeToLive>()->LifeTime = PropData::Shipped().*lifeTime;
          }};
}

}  // namespace

const eng::SceneTemplate* EffectResources::HitEffect() {
  static const eng::SceneTemplate t =
      Effect("HitEffect",
             {{{0, 0, 0}, glm::vec3(0.35f)},
              {{0.18f, 0.1f, 0}, glm::vec3(0.16f)},
              {{-0.15f, -0.12f, 0.05f}, glm::vec3(0.14f)},
              {{0.05f, 0.2f, -0.05f}, glm::vec3(0.12f)}},
             {1.0f, 0.85f, 0.3f}, true, &PropData::hitEffectLifeTime);
  return &t;
}

const eng::SceneTemplate* EffectResources::DefendEffect() {
  static const eng::SceneTemplate t =
      Effect("DefendEffect", {{{0, 0, 0}, {0.12f, 0.55f, 0.55f}}, {{0, 0, 0}, {0.16f, 0.3f, 0.3f}}},
             {0.35f, 0.75f, 1.0f}, true, &PropData::defendEffectLifeTime);
  return &t;
}

const eng::SceneTemplate* EffectResources::DustEffectLand() {
  static const eng::SceneTemplate t =
      Effect("DustEffectLand",
             {{{0, 0, 0}, {0.8f, 0.1f, 0.5f}},
              {{0.35f, 0.04f, 0.1f}, {0.3f, 0.16f, 0.25f}},
              {{-0.35f, 0.04f, -0.1f}, {0.3f, 0.16f, 0.25f}}},
             {0.55f, 0.5f, 0.45f}, false, &PropData::dustEffectLifeTime);
  return &t;
}

const eng::SceneTemplate* EffectResources::DustEffectJump() {
  static const eng::SceneTemplate t = Effect(
      "DustEffectJump", {{{0.2f, 0, 0}, {0.3f, 0.12f, 0.3f}}, {{-0.2f, 0, 0}, {0.3f, 0.12f, 0.3f}}},
      {0.55f, 0.5f, 0.45f}, false, &PropData::dustEffectLifeTime);
  return &t;
}

void EffectResources::Register() {
  eng::Resources::AddTemplate(*HitEffect());
  eng::Resources::AddTemplate(*DefendEffect());
  eng::Resources::AddTemplate(*DustEffectLand());
  eng::Resources::AddTemplate(*DustEffectJump());
}

}  // namespace game
