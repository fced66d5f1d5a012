/*
 * Loads the two pixel limits and picks one by the platform compiled for. FromJson requires both
 * keys whatever the build, so a file that passes on desktop also has its browser value checked.
 */
#include "game/content/ScenePixelBudget.h"

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

double ScenePixelBudget::ForThisBuild() const {
#ifdef __EMSCRIPTEN__
  return web;
#else
  return window;
#endif
}

ScenePixelBudget ScenePixelBudget::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

ScenePixelBudget ScenePixelBudget::Load(const std::filesystem::path& file) {
  return DataFile::Load<ScenePixelBudget>(file, "scene pixels",
                                          "the 3D view is drawn at the window's resolution",
                                          [] { return ScenePixelBudget{}; });
}

std::string ScenePixelBudget::FromJson(const nlohmann::json& doc, ScenePixelBudget& out) {
  if (!doc.is_object()) return "expected an object";
  // Filled aside and copied out only after both keys pass, so a refused document leaves the
  // caller's budget as it was.
  ScenePixelBudget budget;
  for (auto [key, field] : {std::pair{"web", &budget.web}, std::pair{"window", &budget.window}}) {
    if (!doc.contains(key)) return fmt::format("{}: missing", key);
    if (std::string why = DataFile::ReadInRange(doc, key, *field, 0.0, kMostPixels); !why.empty())
      return why;
  }
  out = budget;
  return "";
}

}  // namespace game
