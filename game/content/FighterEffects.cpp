/*
 * Makes the templates of three short-lived contact effects, each a scaled and coloured ball. One
 * shared builder gives the root its scale, its lifetime and an optional extra step, then the
 * visible ball. Each accessor makes its template on the first call and returns the same pointer
 * from then on, so callers need not free or copy it.
 */
#include "game/content/FighterEffects.h"

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "game/audio/TimeToLive.h"
#include "game/content/EffectResources.h"
#include "game/input/ControlSettings.h"

namespace game {

namespace {

// A flash is not drawn with the player's "reduce shake and flashes" on; it
// still comes and goes (and holds the fight), so whatever waits on it is unchanged.
eng::SceneTemplate Effect(const char* name, glm::vec3 scale, glm::vec3 colour, float life,
                          bool flash, void (*feel)(eng::SceneObject&) = nullptr) {
  // Captures by copy, because the builder outlives this call and its arguments.
  return {name, [=](eng::SceneObject& root) {
            static auto ball = eng::Mesh::Sphere(0.5f, 10, 6);
            root.transform().SetLocalScale(scale);
            root.AddComponent<TimeToLive>()->LifeTime = life;
            if (feel) feel(root);
            // Must stay below the lifetime and `feel`, which a hidden flash still needs. The
            // setting is read as each effect is built, so a change applies from the next one.
            if (flash && ControlSettings::ReduceShakeAndFlashes()) return;
            auto* r = root.AddComponent<eng::MeshRenderer>();
            r->mesh = ball;
            r->material.color = {colour, 1.0f};
            r->material.emissive = colour;
          }};
}

}  // namespace

const eng::SceneTemplate* FighterEffects::HitFlash() {
  static const eng::SceneTemplate t = Effect("HitEffect", glm::vec3(0.45f), {1.0f, 0.85f, 0.3f},
                                             0.1f, true, EffectResources::AddImpactFeel);
  return &t;
}

const eng::SceneTemplate* FighterEffects::DefendFlash() {
  static const eng::SceneTemplate t =
      Effect("DefendEffect", {0.25f, 0.6f, 0.6f}, {0.35f, 0.75f, 1.0f}, 0.15f, true);
  return &t;
}

const eng::SceneTemplate* FighterEffects::Dust() {
  static const eng::SceneTemplate t =
      Effect("DustEffect", {0.7f, 0.12f, 0.5f}, {0.55f, 0.5f, 0.45f}, 0.3f, false,
             EffectResources::AddLandingFeel);
  return &t;
}

}  // namespace game
