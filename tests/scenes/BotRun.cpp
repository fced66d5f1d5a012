/*
 * Runs the game headless under a bot script while a test looks on between frames. Play installs
 * the test's condition as a frame hook that quits the application once it holds, and measures the
 * run in wall and simulated time. Results and ErrorLines filter the captured log, so a watch can
 * call them during the run too.
 */
#include "BotRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/platform/FrameHooks.h"
#include "game/bot/Autoplay.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace frontendtest {

namespace {
constexpr const char* kWatch = "test-watch";
constexpr const char* kResultLine = "autoplay: match ";
}  // namespace

void BotRun::SetUp() {
  FrontendRun::SetUp();
  // The mode, the opponent and the enemy list live in statics, which outlast a single test.
  game::GameConstants::ResetAllStatic2();
  game::EnemyManager::enemyList.clear();
}

void BotRun::TearDown() {
  // The watch may hold references to locals of the test body, which are gone by now, so it must
  // not see another frame.
  eng::FrameHooks::Remove(kWatch);
  game::Autoplay::Unregister();
  game::EnemyManager::enemyList.clear();
  FrontendRun::TearDown();
}

int BotRun::Play(const std::string& script, double seconds, std::function<bool()> done) {
  // An empty condition is allowed; the run then lasts until the script or the time limit ends it.
  eng::FrameHooks::Set(kWatch, [done](eng::GameHost&) {
    if (done && done()) eng::Application::Quit();
  });
  eng::HostOptions options = Headless(script);
  options.seconds = seconds;
  const auto start = std::chrono::steady_clock::now();
  const int code = Run(std::move(options));
  wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  simulatedSeconds = host->Now();
  return code;
}

std::vector<std::string> BotRun::Results() const {
  std::vector<std::string> results;
  for (const eng::LogCapture::Line& line : log.lines()) {
    if (line.text.rfind(kResultLine, 0) == 0) {
      results.push_back(line.text.substr(std::string(kResultLine).size()));
    }
  }
  return results;
}

std::vector<std::string> BotRun::ErrorLines() const {
  std::vector<std::string> errors;
  for (const eng::LogCapture::Line& line : log.lines()) {
    if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
  }
  return errors;
}

std::string BotRun::LevelRoute(int level) {
  std::string route;
  // Integer division counts the pages to turn: levels 1 to 3 need none, level 4 one, level 10
  // three.
  for (int page = 0; page < (level - 1) / 3; ++page) route += "LevelNextArrow ";
  return route + fmt::format("LevelButton{}", level);
}

int BotRun::Price(int fighter) {
  std::ifstream in(std::string(TURNBUCKLE_DATA_DIR) + "/fighters.json");
  const nlohmann::json doc = nlohmann::json::parse(in);
  return doc["fighters"][static_cast<std::size_t>(fighter - 1)]["price"].get<int>();
}

}  // namespace frontendtest
