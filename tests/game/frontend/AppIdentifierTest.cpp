#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "game/frontend/GameLinks.h"

namespace game_testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(TURNBUCKLE_DATA_DIR).parent_path();

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rate-us link opens the store page of the id the Android app is built
// with. The id is written once, in data/links.json: the app's build reads it
// from there and names no id of its own, nor does its manifest.
TEST(AppIdentifierTest, TheAndroidAppIsBuiltWithTheIdTheRateUsLinkOpens) {
  auto links = game::GameLinks::LoadFile(fs::path(TURNBUCKLE_DATA_DIR) / "links.json");
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(std::regex_match(links->packageIdentifier,
                               std::regex("[a-z][a-z0-9_]*(\\.[a-z][a-z0-9_]*)+")))
      << links->packageIdentifier;

  const std::string gradle = Read(kRoot / "android/app/build.gradle");
  ASSERT_FALSE(gradle.empty());
  std::smatch id;
  ASSERT_TRUE(std::regex_search(gradle, id, std::regex("applicationId\\s+([^\\n]*)")))
      << "android/app/build.gradle sets no applicationId";
  const std::string value = id[1].str();
  std::smatch field;
  ASSERT_TRUE(std::regex_match(value, field, std::regex("(\\w+)\\.packageIdentifier\\s*")))
      << "the applicationId is not read from data/links.json: " << value;
  const std::regex parsed("def\\s+" + field[1].str() +
                          "\\s*=\\s*new\\s+groovy\\.json\\.JsonSlurper\\(\\)\\.parse\\(file\\("
                          "\"\\$\\{repoRoot\\}/data/links\\.json\"\\)\\)");
  EXPECT_TRUE(std::regex_search(gradle, parsed)) << field[1] << " is not data/links.json";
  EXPECT_TRUE(
      std::regex_search(gradle, std::regex("def\\s+repoRoot\\s*=\\s*file\\('\\.\\./\\.\\.'\\)")));

  const std::string manifest = Read(kRoot / "android/app/src/main/AndroidManifest.xml");
  ASSERT_FALSE(manifest.empty());
  EXPECT_EQ(manifest.find("package="), std::string::npos)
      << "the manifest names a package of its own";
}

}  // namespace
}  // namespace game_testing
