#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptRunner.h"
#include "tests/engine/platform/HostFixture.h"

namespace hosttest {
namespace {

// Events pushed into SDL's queue by a script command, as the devices would.
class SdlBackendTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    eng::ScriptCommandTable::Game().Register(
        "push",
        [](const std::vector<std::string>& args) {
          return args.size() == 1 ? std::string() : std::string("push needs an event name");
        },
        [this](const eng::ScriptCommand& c, eng::ScriptRunner&) { pushes.at(c.args[0])(); });
    // Pushes its events one after another, each two frames after the last, so
    // a slow machine never folds two of them into one frame.
    eng::ScriptCommandTable::Game().Register(
        "push-each",
        [](const std::vector<std::string>& args) {
          return args.empty() ? std::string("push-each needs event names") : std::string();
        },
        [this](const eng::ScriptCommand& c, eng::ScriptRunner& runner) {
          PushFrom(c.args, 0, runner);
        });
  }
  void PushFrom(std::vector<std::string> names, std::size_t i, eng::ScriptRunner& runner) {
    if (i >= names.size()) return;
    pushes.at(names[i])();
    runner.NextFrame([this, names, i, &runner] {
      runner.NextFrame([this, names, i, &runner] { PushFrom(names, i + 1, runner); });
    });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("push");
    eng::ScriptCommandTable::Game().Unregister("push-each");
    HostFixture::TearDown();
  }

  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = 77;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }

  std::map<std::string, std::function<void()>> pushes = {
      {"click-play",
       [] {
         Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
         Mouse(SDL_MOUSEBUTTONUP, 640, 360);
       }},
      // The punch button's centre, (1090, 560), as a fraction of the window.
      {"finger-punch",
       [] {
         Finger(SDL_FINGERDOWN, 1090 / 1280.0f, 560 / 720.0f);
         Finger(SDL_FINGERUP, 0.85f, 0.78f);
       }},
      {"key-j-down", [] { Key(SDL_KEYDOWN, SDLK_j); }},
      {"key-j-up", [] { Key(SDL_KEYUP, SDLK_j); }},
      {"back",
       [] {
         Key(SDL_KEYDOWN, SDLK_AC_BACK);
         Key(SDL_KEYUP, SDLK_AC_BACK);
       }},
      {"background",
       [] {
         SDL_Event e{};
         e.type = SDL_APP_WILLENTERBACKGROUND;
         SDL_PushEvent(&e);
       }},
      {"focus-lost",
       [] {
         SDL_Event e{};
         e.window.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
         SDL_PushEvent(&e);
       }},
      {"close", [] {
         SDL_Event e{};
         e.type = SDL_QUIT;
         SDL_PushEvent(&e);
       }}};
};

TEST_F(SdlBackendTest, MouseFingersAndKeysReachTheUiAndTheWindowCloses) {
  eng::HostOptions options = Headless(
      "at 0.05 push-each click-play finger-punch key-j-down key-j-up back close\n"
      "at 60 dump-state\n");
  options.headless = false;
  EXPECT_EQ(Run(options), 0);
  EXPECT_EQ(log.Count("clicked PlayButton"), 1);
  EXPECT_EQ(log.Count("clicked PunchButton"), 2);  // the finger, then the J key
  EXPECT_EQ(log.Count("probe: back"), 1);
  EXPECT_TRUE(out.str().empty());  // closed before the dump
}

// A phone's home button or a hidden browser tab: the progress is saved while
// the event is still being sent (the app may be closed before another frame),
// then the frame tells the game, once per change, and lets go of what was held.
TEST_F(SdlBackendTest, SentToTheBackgroundSavesAtOnceAndTellsTheGameOncePerChange) {
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  bool savedWhileSent = false;
  pushes["hold"] = [] { Finger(SDL_FINGERDOWN, 1090 / 1280.0f, 560 / 720.0f); };
  pushes["hide"] = [&] {
    eng::Prefs::SetInt("cash", 5);
    window(SDL_WINDOWEVENT_HIDDEN);
    savedWhileSent = !eng::Prefs::dirty();
    window(SDL_WINDOWEVENT_HIDDEN);
  };
  pushes["show"] = [&] {
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_SHOWN);
  };
  std::vector<bool> told;
  auto token = eng::Application::onApplicationPause.Subscribe([&](bool away) {
    told.push_back(away);
    told.push_back(eng::Input::pointers().PositionOf(0).has_value());
  });
  eng::HostOptions options = Headless(
      "at 0.05 push hold\n"
      "at 0.1 push hide\n"
      "at 0.2 push show\n"
      "at 0.3 push close\n");
  options.headless = false;
  EXPECT_EQ(Run(options), 0);
  eng::Application::onApplicationPause.Unsubscribe(token);
  EXPECT_TRUE(savedWhileSent);
  EXPECT_EQ(told, (std::vector<bool>{true, false, false, false}));  // the finger was let go
  EXPECT_EQ(log.Count("app: sent to the background"), 1);
  EXPECT_EQ(log.Count("app: back in front"), 1);
}

// A window that loses the focus pauses the game as going to the background
// does; the two together pause it once, and play comes back only when both
// are over.
TEST_F(SdlBackendTest, LosingTheFocusPausesTheGameUntilTheWindowIsBackAndFocused) {
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  std::string last;  // the event pushed last, which the game hears of in the next frame
  const std::pair<const char*, Uint8> events[] = {{"blur", SDL_WINDOWEVENT_FOCUS_LOST},
                                                  {"focus", SDL_WINDOWEVENT_FOCUS_GAINED},
                                                  {"hide", SDL_WINDOWEVENT_HIDDEN},
                                                  {"show", SDL_WINDOWEVENT_SHOWN}};
  for (const auto& [name, what] : events) {
    pushes[name] = [&, name, what] {
      last = name;
      window(what);
    };
  }
  pushes["hold"] = [] { Finger(SDL_FINGERDOWN, 1090 / 1280.0f, 560 / 720.0f); };
  std::vector<std::string> told;
  auto token = eng::Application::onApplicationPause.Subscribe([&](bool paused) {
    told.push_back((paused ? "pause on " : "play on ") + last);
    if (eng::Input::pointers().PositionOf(0)) told.push_back("still held");
  });
  eng::HostOptions options = Headless(
      "at 0.05 push hold\n"
      "at 0.1 push-each blur focus blur hide focus show close\n");
  options.headless = false;
  EXPECT_EQ(Run(options), 0);
  eng::Application::onApplicationPause.Unsubscribe(token);
  EXPECT_EQ(told, (std::vector<std::string>{"pause on blur", "play on focus", "pause on blur",
                                            "play on show"}));
  EXPECT_EQ(log.Count("app: window lost the focus"), 2);
  EXPECT_EQ(log.Count("app: window has the focus"), 2);
}

// The system may end a game in the background without another word: the
// progress is written as it goes there, not only at a clean exit.
TEST_F(SdlBackendTest, GoingToTheBackgroundOrLosingFocusSavesTheProgress) {
  for (const char* event : {"background", "focus-lost"}) {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() /
                                        (std::to_string(::getpid()) + "-background-prefs.json");
    std::filesystem::remove(prefs);
    eng::Prefs::Open(prefs);
    std::string seen;
    eng::ScriptCommandTable::Game().Register(
        "earn", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) { eng::Prefs::SetInt("cash", 1500); });
    eng::ScriptCommandTable::Game().Register(
        "look", [](const std::vector<std::string>&) { return std::string(); },
        // Read once the next frame has taken the pushed event, however slow the
        // frames, and only then close the window.
        [&](const eng::ScriptCommand&, eng::ScriptRunner& runner) {
          runner.NextFrame([&] {
            std::ifstream in(prefs);
            seen.assign(std::istreambuf_iterator<char>(in), {});
            pushes.at("close")();
          });
        });
    eng::HostOptions options =
        Headless(fmt::format("at 0.05 earn\nat 0.1 push {}\nat 0.1 look\n", event));
    options.headless = false;
    EXPECT_EQ(Run(options), 0) << event;
    eng::ScriptCommandTable::Game().Unregister("earn");
    eng::ScriptCommandTable::Game().Unregister("look");
    EXPECT_NE(seen.find("\"cash\": 1500"), std::string::npos) << event << ": " << seen;
    host.reset();
    eng::Prefs::Close();
    std::filesystem::remove(prefs);
  }
}

}  // namespace
}  // namespace hosttest
