#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "game/content/ScenePixelBudget.h"

namespace game {
namespace {

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// The shipped budget draws a phone's 16:9 view (1924x1082 in a 2402x1082
// screen) at a lower scale, and a 720p view whole.
TEST(ScenePixelBudget, ShippedFileLowersAPhonesViewInTheBrowserOnly) {
  eng::LogCapture log;
  const ScenePixelBudget budget = ScenePixelBudget::Load(kData / ScenePixelBudget::kFileName);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_LT(budget.web, 1924.0 * 1082.0);
  EXPECT_GE(budget.web, 1280.0 * 720.0);
  EXPECT_EQ(budget.window, 0.0);
}

TEST(ScenePixelBudget, AFaultIsOneLineAndNoLimit) {
  const struct {
    const char* doc;
    const char* fault;
  } cases[] = {
      {R"({"web": -1, "window": 0})", "web: expected a number from 0 to 100000000"},
      {R"({"web": 1e6, "window": "all"})", "window: wrong kind of value"},
      {R"({"web": 1e6})", "window: missing"},
      {R"([1])", "expected an object"},
  };
  for (const auto& c : cases) {
    ScenePixelBudget budget;
    EXPECT_EQ(ScenePixelBudget::FromJson(nlohmann::json::parse(c.doc), budget), c.fault) << c.doc;
    EXPECT_EQ(budget.web, 0.0) << c.doc;
  }
  const auto file = std::filesystem::temp_directory_path() / "turnbuckle-scene-pixels.json";
  { std::ofstream(file) << R"({"web": 1e9, "window": 0})"; }
  eng::LogCapture log;
  EXPECT_EQ(ScenePixelBudget::Load(file).ForThisBuild(), 0.0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("web: expected a number from 0 to 100000000"),
            std::string::npos)
      << log.lines()[0].text;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace game
