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
#include "game/state/PrefKeys.h"

namespace {

std::filesystem::path DefaultPrefsFile() {
#ifdef __EMSCRIPTEN__
  return eng::WebPage::kSaveFile;
#endif
  char* base = SDL_GetPrefPath("Turnbuckle", "Turnbuckle");
  if (!base) return "turnbuckle-prefs.json";
  std::filesystem::path file = std::filesystem::path(base) / "prefs.json";
  SDL_free(base);
  return file;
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
  // The fight is framed for a 16:9 phone held sideways; other windows get bars
  // around it rather than more or less of the ring, and the UI keeps to their corners.
  host.viewAspect = 16.0f / 9.0f;
  return host;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::CommandLine::Parse(argc, argv, options)) return *exitCode;

  if (!options.logFile.empty() && !eng::Log::ToFile(options.logFile)) return 2;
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
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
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
