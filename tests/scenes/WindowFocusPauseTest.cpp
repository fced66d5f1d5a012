#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The window of a career fight loses the focus (another window is clicked)
// or is hidden, as SDL tells it.
class WindowFocusPause : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    game::GameConstants::mode = 0;
    game::GameConstants::levelNo = 1;
    eng::ScriptCommandTable::Game().Register(
        "window",
        [](const std::vector<std::string>& args) {
          return args.size() == 1 ? std::string() : std::string("window needs an event");
        },
        [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
          SDL_Event e{};
          e.type = SDL_WINDOWEVENT;
          e.window.event = c.args[0] == "blur"    ? SDL_WINDOWEVENT_FOCUS_LOST
                           : c.args[0] == "focus" ? SDL_WINDOWEVENT_FOCUS_GAINED
                           : c.args[0] == "hide"  ? SDL_WINDOWEVENT_HIDDEN
                                                  : SDL_WINDOWEVENT_SHOWN;
          SDL_PushEvent(&e);
        });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("window");
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }
};

// Looking away pauses the fight behind its dialog, and coming back leaves it
// paused until the player resumes: the opponents do not fight on meanwhile.
TEST_F(WindowFocusPause, LosingTheWindowsFocusOrHidingItOpensThePauseDialog) {
  for (const char* away : {"blur", "hide"}) {
    const char* back = std::string(away) == "blur" ? "focus" : "show";
    out.str("");
    eng::HostOptions o = Headless(std::string("at 0.2 tap ObjectiveOkButton\nat 1 window ") + away +
                                  "\nat 1.5 dump-state\nat 1.6 window " + back +
                                  "\nat 2 dump-state\nat 2.1 tap ResumeButton\n"
                                  "at 2.5 dump-state\n");
    o.headless = false;
    o.firstScene = "Game";
    // A run that ends on a picture steps fixed frames, so a slow machine
    // never folds the event and the look at its effect into one frame.
    const fs::path shot =
        fs::temp_directory_path() / (std::to_string(::getpid()) + "-focus-pause.png");
    o.screenshotFile = shot.string();
    o.screenshotAt = 2.6;
    ASSERT_EQ(Run(o), 0) << away;
    fs::remove(shot);
    std::vector<json> d = Dumps();
    ASSERT_EQ(d.size(), 3u) << away;
    for (int i : {0, 1}) {
      EXPECT_EQ(d[i]["GameConstants"]["isGamePause"], true) << away << " " << i;
      EXPECT_EQ(d[i]["timeScale"], 0.0) << away << " " << i;
      EXPECT_EQ(d[i]["buttons"],
                json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"}))
          << away << " " << i;
    }
    EXPECT_EQ(d[2]["GameConstants"]["isGamePause"], false) << away;
    EXPECT_EQ(d[2]["timeScale"], 1.0) << away;
    host.reset();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    game::GameConstants::levelNo = 1;
  }
}

}  // namespace
}  // namespace frontendtest
