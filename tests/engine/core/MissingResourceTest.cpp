/*
 * Runs a table of lookups that must come back empty, then checks that they left no unwanted traces
 * in the loader count, the log or the scene. Resources keeps its state between tests, so the
 * teardown empties it and restores the data folder that one case takes away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Resources;

struct Asset {
  int value = 0;
};
// A second type with no link to Asset, so that "Known" can be asked for under a name that exists
// but with the wrong type.
struct OtherAsset {};

class MissingResourceTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    Resources::Clear();
    Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
    EngineFixture::TearDown();
  }
};

// Whatever is missing loads as empty, so the caller can log its own message
// and carry on; nothing throws and nothing is made up.
TEST_F(MissingResourceTest, EachKindOfMissingResourceLoadsAsEmpty) {
  Resources::Add("Known", std::make_shared<Asset>());
  int loaderCalls = 0;
  Resources::AddLoader<Asset>("Failing", [&] {
    ++loaderCalls;
    return std::shared_ptr<Asset>();
  });
  const struct {
    const char* what;
    std::function<bool()> empty;
  } cases[] = {
      {"an unknown asset", [] { return Resources::Load<Asset>("Nope") == nullptr; }},
      {"an asset of another type", [] { return Resources::Load<OtherAsset>("Known") == nullptr; }},
      {"a loader that finds nothing", [] { return Resources::Load<Asset>("Failing") == nullptr; }},
      {"an unknown template", [] { return Resources::LoadTemplate("Nope") == nullptr; }},
      {"a text with no file", [] { return !Resources::LoadText("NoSuchList").has_value(); }},
      {"a text with no data folder",
       [] {
         // Stays in force for the rest of the test, so the case of a text with no file has to come
         // earlier, while a folder is still set.
         Resources::SetDataDirectory({});
         return !Resources::LoadText("EnemyNames").has_value();
       }},
      {"a copy of a missing template",
       [] { return eng::Instantiate(Resources::LoadTemplate("Nope")) == nullptr; }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.empty()) << c.what;
  EXPECT_EQ(Resources::Load<Asset>("Failing"), nullptr);
  EXPECT_EQ(loaderCalls, 1);  // not asked again on every load
  // Only the last case calls Instantiate; the failed LoadTemplate in the earlier case does not add
  // this line.
  EXPECT_EQ(log.Count("Instantiate: the template is missing"), 1);
  EXPECT_EQ(scene().objects().size(), 0u);
}

}  // namespace
