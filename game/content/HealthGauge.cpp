/*
 * Reads the damage trail's tuning from JSON over built-in values, then builds a bar from it.
 * Loading without a path goes through the path version, which hands the file to DataFile and has a
 * default gauge ready as the fallback. The tuned gauge is then asked to build, which puts two
 * sliders on one bar, the trail and the health, and a DamageTrail component that holds pointers to
 * both.
 */
#include "game/content/HealthGauge.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/DataFile.h"
#include "game/presentation/DamageTrail.h"

namespace game {

HealthGauge HealthGauge::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

HealthGauge HealthGauge::Load(const std::filesystem::path& file) {
  return DataFile::Load<HealthGauge>(file, "hud", "health bars use their built-in trail",
                                     [] { return HealthGauge{}; });
}

// An empty string means success, and a missing section or field keeps the value already in `out`.
// Fields are stored as they are read, so `out` may be partly changed when a reason comes back.
std::string HealthGauge::FromJson(const nlohmann::json& doc, HealthGauge& out) {
  if (!doc.is_object()) return "expected an object";
  auto trail = doc.find("damageTrail");
  if (trail == doc.end()) return "";
  if (!trail->is_object()) return "damageTrail: expected an object";
  if (std::string why = DataFile::ReadNumber(*trail, "holdSeconds", out.holdSeconds); !why.empty()) {
    return "damageTrail." + why;
  }
  if (std::string why = DataFile::ReadNumber(*trail, "drainPerSecond", out.drainPerSecond, 0.01f);
      !why.empty()) {
    return "damageTrail." + why;
  }
  auto colour = trail->find("colour");
  if (colour != trail->end()) {
    if (!colour->is_array() || colour->size() != 4) {
      return "damageTrail.colour: expected four numbers from 0 to 1";
    }
    // Both ends of the range are allowed. With 1, 0.5, 1.2, 1 the first two channels are stored
    // before the third is refused.
    for (int i = 0; i < 4; ++i) {
      const auto& c = (*colour)[i];
      if (!c.is_number() || c.get<float>() < 0.0f || c.get<float>() > 1.0f) {
        return "damageTrail.colour: expected four numbers from 0 to 1";
      }
      out.trailColour[i] = c.get<float>();
    }
  }
  return "";
}

namespace {

// The slider sits on a box that covers the parent, and its fill shrinks by the inset on both
// sides: an inset of 4 gives a size of -8, so 4 pixels at each edge.
eng::Slider* FilledSlider(eng::Scene& scene, const char* name, const char* fillName,
                          eng::Transform& parent, const glm::vec4& colour, float inset) {
  eng::SceneObject* box =
      ArenaSceneParts::UiObject(scene, name, &parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  eng::SceneObject* fill = ArenaSceneParts::UiObject(scene, fillName, &box->transform(), {0, 0},
                                                     {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
  auto* image = fill->AddComponent<eng::Image>();
  image->color = colour;
  image->raycastTarget = false;
  auto* slider = box->AddComponent<eng::Slider>();
  slider->fillRect = fill->GetComponent<eng::RectTransform>();
  slider->SetValueWithoutNotify(1.0f);
  return slider;
}

}  // namespace

eng::Slider* HealthGauge::Build(eng::Scene& scene, eng::SceneObject& bar,
                                const glm::vec4& fillColour, float inset) const {
  // Drawn in the order made: the trail first, under the health.
  eng::Slider* trail = FilledSlider(scene, "DamageTrail", "TrailFill", bar.transform(),
                                    trailColour, inset);
  eng::SceneObject* fill = ArenaSceneParts::UiObject(scene, "Fill", &bar.transform(), {0, 0},
                                                     {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
  fill->AddComponent<eng::Image>()->color = fillColour;
  // The health slider goes on the bar itself, while the trail's has a child object of its own.
  // Both start full, so no trail shows before the first hit.
  auto* health = bar.AddComponent<eng::Slider>();
  health->fillRect = fill->GetComponent<eng::RectTransform>();
  health->SetValueWithoutNotify(1.0f);
  auto* follower = bar.AddComponent<DamageTrail>();
  follower->health = health;
  follower->trail = trail;
  follower->holdSeconds = holdSeconds;
  follower->drainPerSecond = drainPerSecond;
  return health;
}

}  // namespace game
