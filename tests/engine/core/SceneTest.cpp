/*
 * Checks scene loading, template copies, the resource registry and the one-engine rule. SetUp
 * registers two scenes as a name with a builder function; the tests load them at once, at the next
 * frame or in the background, then look at which scene is active and which objects exist. One test
 * reads a preferences file from inside a scene's builder to prove that saving comes before
 * building. The last two tests run without the fixture: resources are static state cleared by
 * hand, and the engine test makes its own engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Component;
using eng::SceneManager;

struct Counter : Component {
  static inline int staticSurvives = 0;  // static state lives across loads
  int hits = 0;
};

class SceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneManager::Register("Menu", [](eng::Scene& s) { s.CreateObject("MenuRoot"); });
    SceneManager::Register("Game",
                           [](eng::Scene& s) { s.CreateObject("Arena")->AddComponent<Counter>(); });
  }
};

TEST_F(SceneTest, LoadByNameCompletesAtTheNextFrame) {
  SceneManager::LoadScene("Menu");
  // The request alone changes nothing: the unnamed first scene stays active until a frame runs.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_NE(eng::SceneObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadCompletesOnALaterFrame) {
  engine->LoadSceneNow("Menu");
  // This takes two frames where LoadScene takes one. The old scene stays active after the first,
  // and isDone is true once the new one is in place.
  auto op = SceneManager::LoadSceneAsync("Game");
  Step();
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(eng::SceneObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, ReloadBuildsFreshComponentsAndStaticStateSurvives) {
  engine->LoadSceneNow("Game");
  Counter* before = eng::FindObjectOfType<Counter>();
  // A Ref tests false once its object is gone, whereas the raw pointer would dangle, so before is
  // not touched after the reload.
  eng::Ref<Counter> beforeRef(before);
  before->hits = 5;
  Counter::staticSurvives = 3;
  SceneManager::LoadScene(SceneManager::GetActiveScene().name());
  Step();
  Counter* after = eng::FindObjectOfType<Counter>();
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(beforeRef);
  EXPECT_EQ(after->hits, 0);
  EXPECT_EQ(Counter::staticSurvives, 3);
}

// A scene build can hold the frame thread for a second or more on a slow
// phone; a write made before it must not wait for the frames after it.
TEST_F(SceneTest, AWriteNotYetSavedIsOnItsWayToDiskBeforeASceneIsBuilt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() /
                       ("turnbuckle-scene-save-" +
                        std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  const eng::Prefs::Clock::time_point frozen = eng::Prefs::Clock::now();
  eng::Prefs::SetClock([frozen] { return frozen; });  // the autosave never falls due
  eng::Prefs::Open(dir / "prefs.json");
  eng::Prefs::SetInt("cash", 40);
  int onDiskDuringBuild = -1;
  SceneManager::Register("Slow", [&](eng::Scene&) {
    // Waiting lets a save that was already handed over reach the file. One that was not would
    // leave the file missing and the result at -1.
    eng::Prefs::WaitForWriter();
    std::ifstream in(dir / "prefs.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, which is no
    // object, so the test fails on -1 and not on a throw.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    onDiskDuringBuild = doc.is_object() ? doc.value("cash", -1) : -1;
  });
  engine->LoadSceneNow("Slow");
  EXPECT_EQ(onDiskDuringBuild, 40);
  eng::Prefs::Close();
  fs::remove_all(dir);
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndIgnored) {
  engine->LoadSceneNow("Menu");
  SceneManager::LoadScene("Nowhere");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_TRUE(log.Contains("scene not found: Nowhere"));
}

TEST_F(SceneTest, InstantiateCopiesATemplateWithFieldsAndPlacement) {
  struct Reader : Component {
    int value = 0;
    // Starts at -1 so that an Awake that did not run can be told from one that ran too early and
    // saw 0. Seeing 9 means Awake waits until the template's builder has set the fields.
    int seen = -1;
    void Awake() override { seen = value; }
  };
  eng::SceneTemplate templ{"Effect", [](eng::SceneObject& root) {
                             root.AddComponent<Reader>()->value = 9;
                             eng::CreateObject("Spark", &root.transform());
                           }};
  eng::SceneObject* parent = eng::CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  eng::SceneObject* a =
      eng::Instantiate(&templ, {1, 2, 3}, eng::Rotation::Euler(0, 90, 0), &parent->transform());
  eng::SceneObject* b = eng::Instantiate(&templ, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(a, b);
  EXPECT_EQ(a->GetComponent<Reader>()->seen, 9);
  EXPECT_EQ(a->transform().childCount(), 1u);
  EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5f);  // world placement kept under the parent
  // 1 in the world less the parent's 10 gives -9.
  EXPECT_NEAR(a->transform().localPosition().x, -9.0f, 1e-5f);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  EXPECT_EQ(eng::Instantiate(nullptr, {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST(ResourcesTest, MissingNamesAndWrongTypesLoadAsEmpty) {
  struct Settings {
    int rate = 60;
  };
  struct Other {};
  eng::Resources::Add("GameSettings", std::make_shared<Settings>());
  eng::Resources::AddText("Names", "Alpha\nBravo\n");
  EXPECT_EQ(eng::Resources::Load<Settings>("GameSettings")->rate, 60);
  // A name held with another type gives null, not a cast of the stored object.
  EXPECT_EQ(eng::Resources::Load<Other>("GameSettings"), nullptr);
  EXPECT_EQ(eng::Resources::Load<Settings>("Nope"), nullptr);
  EXPECT_EQ(eng::Resources::LoadText("Names"), "Alpha\nBravo\n");
  EXPECT_EQ(eng::Resources::LoadText("Nope"), std::nullopt);
  EXPECT_EQ(eng::Resources::LoadTemplate("Nope"), nullptr);
  int made = 0;
  eng::Resources::AddLoader<Settings>("Lazy", [&] {
    ++made;
    return std::make_shared<Settings>();
  });
  eng::Resources::Load<Settings>("Lazy");
  eng::Resources::Load<Settings>("Lazy");
  EXPECT_EQ(made, 1);
  int failed = 0;
  eng::Resources::AddLoader<Settings>("Broken", [&]() -> std::shared_ptr<Settings> {
    ++failed;  // a missing file: reported once by the loader, not on every load
    return nullptr;
  });
  EXPECT_EQ(eng::Resources::Load<Settings>("Broken"), nullptr);
  EXPECT_EQ(eng::Resources::Load<Settings>("Broken"), nullptr);
  EXPECT_EQ(failed, 1);
  eng::Resources::Clear();
}

TEST(EngineTest, ASecondEngineStopsTheProgramWithAMessageSayingWhy) {
  // The threadsafe style runs the test anew in a child process, so the child makes its own first
  // engine and dies at the second, while this process goes on.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  eng::Engine first;
  EXPECT_DEATH_IF_SUPPORTED(eng::Engine second, "a second eng::Engine was made while one exists");
}

}  // namespace
