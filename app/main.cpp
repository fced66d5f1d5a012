#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/HeadlessBackend.h"
#include "game/content/DemoScene.h"

namespace {

std::filesystem::path DefaultPrefsFile() {
  char* base = SDL_GetPrefPath("Turnbuckle", "Turnbuckle");
  if (!base) return "turnbuckle-prefs.json";
  std::filesystem::path file = std::filesystem::path(base) / "prefs.json";
  SDL_free(base);
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::CommandLine::Parse(argc, argv, options)) return *exitCode;

  if (!options.logFile.empty() && !eng::Log::ToFile(options.logFile)) return 2;
  eng::Log::SetTimePrefix(options.logTimes);
  eng::Random::Seed(options.seed);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  eng::Prefs::Open(options.prefsFile.empty() ? DefaultPrefsFile()
                                             : std::filesystem::path(options.prefsFile));

  game::DemoScene::Register();
  eng::Engine engine;
  engine.LoadSceneNow(game::DemoScene::kName);

  eng::HeadlessBackend backend(engine);
  backend.Run(options.seconds.value_or(5.0));

  if (eng::Prefs::dirty()) eng::Prefs::Save();
  eng::Log::Flush();
  return 0;
}
