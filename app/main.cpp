#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/AssetUnpacker.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/SettableFields.h"
#include "engine/platform/WebPage.h"
#include "engine/ui/Font.h"
#include "game/bot/Autoplay.h"
#include "game/content/Content.h"
#include "game/content/ScenePixelBudget.h"
#include "game/state/PrefKeys.h"

namespace {

// A file of the user data folder that SDL gives the game; `fallback` without one.
std::filesystem::path UserDataFile(const char* name, const char* fallback) {
  char* base = SDL_GetPrefPath("Turnbuckle", "Turnbuckle");
  if (!base) return fallback;
  std::filesystem::path file = std::filesystem::path(base) / name;
  SDL_free(base);
  return file;
}

std::filesystem::path DefaultPrefsFile() {
#ifdef __EMSCRIPTEN__
  return eng::WebPage::kSaveFile;
#endif
  return UserDataFile("prefs.json", "turnbuckle-prefs.json");
}

// Where the game log goes. Headless runs (tests, bots) and --log keep it on
// standard error, as lines are read from there while the game runs. A player's
// window run keeps the terminal quiet: the log goes to a file in the user data
// folder (and to the terminal too with --log-console); in the browser it goes
// to the console at its debug level, out of the player's sight.
// False when the --log file cannot be written.
bool RouteLog(const app::Options& options) {
  if (!options.logFile.empty()) return eng::Log::ToFile(options.logFile);
  if (options.headless) return true;
#ifdef __EMSCRIPTEN__
  eng::Log::ToBrowserConsole(true);
  eng::Log::ToStderr(false);
#else
  // Without the file the lines stay on the terminal rather than go nowhere.
  if (eng::Log::ToFile(UserDataFile("turnbuckle.log", "turnbuckle.log"))) {
    eng::Log::ToStderr(options.logConsole);
  }
#endif
  return true;
}

// The game's fields preset from --set; false (after a one-line message) on the first bad one.
bool ApplySets(const app::Options& options) {
  for (const std::string& assignment : options.sets) {
    if (std::string why = eng::SettableFields::Apply(assignment); !why.empty()) {
      std::cerr << "turnbuckle: " << why << "\n";
      return false;
    }
  }
  return true;
}

eng::HostOptions HostOptionsFrom(const app::Options& options) {
  eng::HostOptions host;
  host.headless = options.headless;
  host.seconds = options.seconds;
  host.firstScene = options.scene.empty() ? game::Content::FirstScene() : options.scene;
  host.scriptFile = options.scriptFile;
  host.audioTraceFile = options.audioTraceFile;
  host.screenshotFile = options.screenshotFile;
  host.screenshotAt = options.screenshotAt.value_or(0.0);
  host.frameLogFile = options.frameLogFile;
  host.windowWidth = options.windowWidth;
  host.windowHeight = options.windowHeight;
  host.renderScale = options.renderScale;
  host.safeInsets = options.safeInsets;
  host.scenePixelBudget = game::ScenePixelBudget::Load().ForThisBuild();
  // The fight is framed for a 16:9 phone held sideways: a wider screen sees
  // more of the hall at the sides, a narrower one gets bars above and below
  // rather than less of the ring; the UI keeps to the window's corners.
  host.viewAspect = 16.0f / 9.0f;
  return host;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::CommandLine::Parse(argc, argv, options)) return *exitCode;

  if (!RouteLog(options)) return 2;
  eng::Log::SetTimePrefix(options.logTimes);
  eng::Random::Seed(options.seed);
#if defined(__ANDROID__)
  // The APK's data is readable only through SDL: copied out once per version.
  const std::filesystem::path data =
      std::filesystem::path(SDL_AndroidGetInternalStoragePath()) / "data";
  eng::AssetUnpacker::Unpack("data", data);
  eng::Resources::SetDataDirectory(data);
  eng::Font::SetDefault(eng::Font::Load(data / "fonts/DejaVuSans-Bold.ttf"));
#elif defined(__EMSCRIPTEN__)
  eng::Resources::SetDataDirectory("/data");  // bundled in turnbuckle.data
#else
  eng::Resources::SetDataDirectory(options.dataFolder.empty() ? TURNBUCKLE_DATA_DIR
                                                              : options.dataFolder);
#endif
  game::PrefKeys::Declare();  // before the file is read: which of its values must be numbers
  eng::Prefs::Open(options.prefsFile.empty() ? DefaultPrefsFile()
                                             : std::filesystem::path(options.prefsFile));

  game::Content::RegisterAll();
  game::Content::ApplyFrameRate();
  if (!ApplySets(options)) return 2;
  game::Autoplay::SetDefaultSeed(options.seed);
  if (options.autoplay) game::Autoplay::Start(options.seed);

  // On the heap: in the browser the frames outlive main's stack (see FrameLoop).
  auto host = std::make_unique<eng::GameHost>(HostOptionsFrom(options));
#ifdef __EMSCRIPTEN__
  eng::WebPage::Attach(*host);
#endif
  const int exitCode = host->Run();
  eng::Log::Flush();
  return exitCode;
}
