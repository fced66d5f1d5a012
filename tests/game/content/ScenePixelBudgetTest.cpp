#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "game/content/ScenePixelBudget.h"

namespace game {
namespace {

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// The shipped file reads without a fault. Both builds leave the view whole:
// the stretch costs SwiftShader and llvmpipe more than the pixels it saves
// (docs/benchmarks.md); a GPU whose shading is dearer than its fill may not.
TEST(ScenePixelBudget, ShippedFileReadsWithoutAFault) {
  eng::LogCapture log;
  const ScenePixelBudget budget = ScenePixelBudget::Load(kData / ScenePixelBudget::kFileName);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_GE(budget.web, 0.0);
  EXPECT_GE(budget.window, 0.0);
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
