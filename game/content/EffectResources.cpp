/*
 * Assembles the contact effects from a few shared helpers: Effect builds a cluster of coloured
 * balls with a limited life, Burst a bare particle burst, and With adds a further step to a
 * template's build function. Each public accessor keeps its template in a function-local static,
 * built on the first call and alive until the program ends, so the feel components can hold the
 * returned pointers. Nothing is put in a scene here; the build functions run when a template is
 * given a root object.
 */
#include "game/content/EffectResources.h"

#include <memory>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/TimeToLive.h"
#include "game/content/HitFeelData.h"
#include "game/content/PropData.h"
#include "game/presentation/ImpactFeel.h"
#include "game/presentation/LandingFeel.h"
#include "game/presentation/SparkBurst.h"

namespace game {

namespace {

struct Blob {
  glm::vec3 offset;
  glm::vec3 scale;
};

// The ball mesh is made once, at the first blob, and shared by the later ones. Colour lives in the
// renderer's material, so effects can differ without a mesh of their own.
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
  // The array behind an initializer_list dies with the caller's full expression, while the lambda
  // below runs much later. The blobs are therefore copied into a vector, which the lambda captures
  // by value.
  std::vector<Blob> parts(blobs);
  return {name, [=](eng::SceneObject& root) {
            for (const Blob& b : parts) AddBlob(root, b, colour, glows);
            // The lifetime arrives as a pointer to a member and is looked up when an instance is
            // built, so making the template does not touch the prop data.
            root.AddComponent<TimeToLive>()->LifeTime = PropData::Shipped().*lifeTime;
          }};
}

// The template with `extra` run on its root after the blobs.
eng::SceneTemplate With(const eng::SceneTemplate& base, void (*extra)(eng::SceneObject&)) {
  // The base is often a temporary, as in HitEffect, so its build function is copied into the
  // capture rather than referred to.
  return {base.name, [build = base.build, extra](eng::SceneObject& root) {
            build(root);
            extra(root);
          }};
}

// A burst gets no balls and no TimeToLive; its tune function sets the fields it cares about and
// the rest keep SparkBurst's defaults.
eng::SceneTemplate Burst(const char* name, void (*tune)(SparkBurst&)) {
  return {name, [tune](eng::SceneObject& root) { tune(*root.AddComponent<SparkBurst>()); }};
}

void Sparks(SparkBurst& b) {
  b.colour = {1.0f, 0.92f, 0.55f, 1.0f};
  b.size = 0.1f;
  b.speed = 4.0f;
  b.gravity = 4.0f;
  b.lifeTime = 0.22f;
}

void Sweat(SparkBurst& b) {
  b.colour = {0.8f, 0.92f, 1.0f, 1.0f};
  b.glows = false;
  b.size = 0.05f;
  b.speed = 2.6f;
  b.gravity = 9.0f;
  b.drag = 2.0f;
  b.lifeTime = 0.4f;
  b.spread = {1.0f, 0.7f, 0.5f};
}

// The spread is nearly flat, 0.15 in y against 1.0 and 0.6, and the strong drag suits dust that
// rolls out along the mat. Gravity is left at its default.
void MatDust(SparkBurst& b) {
  b.colour = {0.62f, 0.57f, 0.5f, 1.0f};
  b.glows = false;
  b.size = 0.22f;
  b.speed = 2.2f;
  b.drag = 4.0f;
  b.lifeTime = 0.55f;
  b.spread = {1.0f, 0.15f, 0.6f};
}

}  // namespace

// Has the signature With expects of its extra step. The shipped numbers go in first and the two
// burst templates after them, so the pointers set here stand whatever Apply writes.
void EffectResources::AddImpactFeel(eng::SceneObject& root) {
  auto* feel = root.AddComponent<ImpactFeel>();
  HitFeelData::Shipped().Apply(*feel);
  feel->sparks = ImpactSparks();
  feel->sweat = SweatSpray();
}

// Copies the three landing values one by one, then points at the dust template, which outlives the
// component because it is a static.
void EffectResources::AddLandingFeel(eng::SceneObject& root) {
  auto* feel = root.AddComponent<LandingFeel>();
  const HitFeelData& data = HitFeelData::Shipped();
  feel->dustBits = data.dustBits;
  feel->shudder = data.shudder;
  feel->shudderTime = data.shudderTime;
  feel->dust = KnockDownDust();
}

// AddImpactFeel is only stored here and runs per instance, so the spark and sweat templates need
// not exist yet when this one is built.
const eng::SceneTemplate* EffectResources::HitEffect() {
  static const eng::SceneTemplate t =
      With(Effect("HitEffect",
                  {{{0, 0, 0}, glm::vec3(0.35f)},
                   {{0.18f, 0.1f, 0}, glm::vec3(0.16f)},
                   {{-0.15f, -0.12f, 0.05f}, glm::vec3(0.14f)},
                   {{0.05f, 0.2f, -0.05f}, glm::vec3(0.12f)}},
                  {1.0f, 0.85f, 0.3f}, true, &PropData::hitEffectLifeTime),
           AddImpactFeel);
  return &t;
}

const eng::SceneTemplate* EffectResources::ImpactSparks() {
  static const eng::SceneTemplate t = Burst("ImpactSparks", Sparks);
  return &t;
}

const eng::SceneTemplate* EffectResources::SweatSpray() {
  static const eng::SceneTemplate t = Burst("SweatSpray", Sweat);
  return &t;
}

const eng::SceneTemplate* EffectResources::KnockDownDust() {
  static const eng::SceneTemplate t = Burst("KnockDownDust", MatDust);
  return &t;
}

// Two discs on one centre: the first is 0.55 across and 0.12 thick in x, the second 0.3 across but
// 0.16 thick, so it pokes out of both faces instead of being buried.
const eng::SceneTemplate* EffectResources::DefendEffect() {
  static const eng::SceneTemplate t =
      Effect("DefendEffect", {{{0, 0, 0}, {0.12f, 0.55f, 0.55f}}, {{0, 0, 0}, {0.16f, 0.3f, 0.3f}}},
             {0.35f, 0.75f, 1.0f}, true, &PropData::defendEffectLifeTime);
  return &t;
}

// The side puffs mirror each other in both x and z, which sets the cloud slightly askew rather
// than in a line.
const eng::SceneTemplate* EffectResources::DustEffectLand() {
  static const eng::SceneTemplate t =
      With(Effect("DustEffectLand",
                  {{{0, 0, 0}, {0.8f, 0.1f, 0.5f}},
                   {{0.35f, 0.04f, 0.1f}, {0.3f, 0.16f, 0.25f}},
                   {{-0.35f, 0.04f, -0.1f}, {0.3f, 0.16f, 0.25f}}},
                  {0.55f, 0.5f, 0.45f}, false, &PropData::dustEffectLifeTime),
           AddLandingFeel);
  return &t;
}

// Shares the landing's colour and lifetime but carries no LandingFeel, so a take-off never shakes
// the mat.
const eng::SceneTemplate* EffectResources::DustEffectJump() {
  static const eng::SceneTemplate t = Effect(
      "DustEffectJump", {{{0.2f, 0, 0}, {0.3f, 0.12f, 0.3f}}, {{-0.2f, 0, 0}, {0.3f, 0.12f, 0.3f}}},
      {0.55f, 0.5f, 0.45f}, false, &PropData::dustEffectLifeTime);
  return &t;
}

// Calling each accessor also builds its template if nothing has asked for it before.
void EffectResources::Register() {
  eng::Resources::AddTemplate(*HitEffect());
  eng::Resources::AddTemplate(*DefendEffect());
  eng::Resources::AddTemplate(*DustEffectLand());
  eng::Resources::AddTemplate(*DustEffectJump());
  eng::Resources::AddTemplate(*ImpactSparks());
  eng::Resources::AddTemplate(*SweatSpray());
  eng::Resources::AddTemplate(*KnockDownDust());
}

}  // namespace game
