/*
 * Runs the game host with a window and has its script shrink, minimise, restore and click that
 * window. The script command changes the SDL window and pushes the matching events into SDL's
 * queue, where the host picks them up. The test then judges by what the run left behind: the state
 * dumps written, the clicks logged and the final sizes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/platform/HostFixture.h"

namespace hosttest {
namespace {

// The window is changed as a player or the system would, between frames.
class WindowExtremesTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The first function checks the arguments, an empty string meaning they are fine; the second
    // may then read args[0]. It captures this, so TearDown must unregister it.
    eng::ScriptCommandTable::Game().Register(
        "window",
        [](const std::vector<std::string>& args) {
          return args.size() == 1 ? std::string() : std::string("window needs what to do");
        },
        [this](const eng::ScriptCommand& c, eng::ScriptRunner&) { Change(c.args[0]); });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("window");
    HostFixture::TearDown();
  }

  // The id is that of the window whose GL context is current on this thread, so this works only
  // while the host has its window open.
  static void Event(Uint8 what) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
  }
  void Change(const std::string& what) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (what == "tiny") {
      SDL_SetWindowSize(window, 1, 1);
      Event(SDL_WINDOWEVENT_SIZE_CHANGED);
    } else if (what == "minimise") {
      SDL_MinimizeWindow(window);
      Event(SDL_WINDOWEVENT_MINIMIZED);
    } else if (what == "restore") {
      // Undoes either change: restoring ends the minimised state, and setting the size ends the
      // 1x1 one.
      SDL_RestoreWindow(window);
      SDL_SetWindowSize(window, 1280, 720);
      Event(SDL_WINDOWEVENT_RESTORED);
      Event(SDL_WINDOWEVENT_SIZE_CHANGED);
    } else if (what == "click") {
      // A press and a release at the middle of a 1280x720 window, which lands on PlayButton only
      // if the layout has recovered.
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 640;
        e.button.y = 360;
        SDL_PushEvent(&e);
      }
    }
    seen.push_back(what + " " + std::to_string(eng::Screen::width()) + "x" +
                   std::to_string(eng::Screen::height()));
  }

  std::vector<std::string> seen;
};

// Frames go on through a window shrunk to one pixel or minimised, and the
// game is whole again once the window is back.
TEST_F(WindowExtremesTest, AOnePixelOrMinimisedWindowKeepsTheGameRunning) {
  const struct {
    const char* what;
    const char* change;
  } cases[] = {{"shrunk to 1x1", "tiny"}, {"minimised", "minimise"}};
  for (const auto& c : cases) {
    // The fixture's output and log last through both cases, so they are emptied for the counts
    // below to cover one run.
    seen.clear();
    out.str("");
    log.Clear();
    eng::HostOptions options =
        Headless(fmt::format("at 0.1 window {}\nat 0.6 dump-state\nat 0.7 window restore\n"
                             "at 0.9 window click\nat 1.0 dump-state\nat 1.1 quit\n",
                             c.change));
    // The command acts on an SDL window, so the run cannot be headless.
    options.headless = false;
    EXPECT_EQ(Run(options), 0) << c.what;
    const std::string dumps = out.str();
    // One line for each dump: the one at 0.6 proves that frames went on while the window was tiny
    // or minimised, the one at 1.0 that they did after its return.
    EXPECT_EQ(std::count(dumps.begin(), dumps.end(), '\n'), 2) << c.what;
    EXPECT_EQ(log.Count("clicked PlayButton"), 1) << c.what;  // the button is where it was
    EXPECT_GE(eng::Screen::width(), 1280) << c.what;
    // Must be read before the host is reset below, as the renderer is reached through it.
    EXPECT_GE(host->renderer()->viewportSize().x, 1) << c.what;
    host.reset();
  }
}

}  // namespace
}  // namespace hosttest
