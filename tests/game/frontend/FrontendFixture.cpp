/*
 * Runs the menu scenes for the tests on top of the audio fixture's engine. Setup adds animation,
 * registers the content and opens an empty store in a temporary file; a test may then preset
 * progress, open a scene, tap buttons by name and read back what is shown, saved or heard. The
 * store, opened links and input are shared static state, so both setup and teardown reset them.
 */
#include "FrontendFixture.h"

#include <fstream>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "fixtures/TempPath.h"
#include "game/content/Content.h"

namespace game_testing {

namespace {

// Depth first, a parent before its children, without regard to whether objects are active. If
// names repeat, the first match wins.
eng::SceneObject* FindIn(eng::Transform& t, const std::string& name) {
  if (t.gameObject()->name == name) return t.gameObject();
  for (eng::Transform* child : t.children()) {
    if (eng::SceneObject* found = FindIn(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void FrontendFixture::SetUp() {
  AudioFixture::SetUp();
  engine->AddSystem<eng::AnimationSystem>();
  game::Content::RegisterAll();
  if (!eng::SceneManager::IsRegistered("Game"))
    eng::SceneManager::Register("Game", [](eng::Scene&) {});
  prefsFile = testing_support::TempPath("frontend-prefs.json");
  // A file left by an interrupted run would otherwise be read as saved progress.
  std::filesystem::remove(prefsFile);
  eng::Prefs::Open(prefsFile);
  eng::Application::ClearOpenedUrls();
  eng::Input::Reset();
}

void FrontendFixture::TearDown() {
  eng::Prefs::Close();
  std::filesystem::remove(prefsFile);
  eng::Application::ClearOpenedUrls();
  eng::Input::Reset();
  AudioFixture::TearDown();
}

void FrontendFixture::Open(const std::string& scene) {
  eng::SceneManager::LoadScene(scene);
  Step(2);
}

// A failed ASSERT leaves Tap, not the calling test, which runs on after the failure is recorded.
void FrontendFixture::Tap(const std::string& name) {
  eng::SceneObject* o = Find(name);
  ASSERT_NE(o, nullptr) << name;
  ASSERT_TRUE(o->activeInHierarchy()) << name << " is hidden";
  auto* button = o->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr) << name << " is no button";
  button->Click();
}

eng::SceneObject* FrontendFixture::Find(const std::string& name) {
  for (eng::SceneObject* root : scene().rootObjects()) {
    if (eng::SceneObject* found = FindIn(root->transform(), name)) return found;
  }
  return nullptr;
}

bool FrontendFixture::Shown(const std::string& name) {
  eng::SceneObject* o = Find(name);
  return o && o->activeInHierarchy();
}

std::string FrontendFixture::Scene() {
  return scene().name();
}

// Reads the disk and not the open store, so values set but not yet saved do not appear here.
nlohmann::json FrontendFixture::SavedFile() const {
  std::ifstream in(prefsFile);
  if (!in) return nlohmann::json::object();
  return nlohmann::json::parse(in);
}

void FrontendFixture::Preset(const nlohmann::json& values) {
  // The store is closed while its file is replaced, and reopening it loads the new values. Earlier
  // progress is dropped, not merged.
  eng::Prefs::Close();
  std::ofstream(prefsFile) << values.dump();
  eng::Prefs::Open(prefsFile);
}

// Counts since the trace was last cleared, so tests compare against an earlier reading. The object
// name must be spelled as in the scene.
int FrontendFixture::Clicks() {
  int clicks = 0;
  for (const auto& e : traceOf("Sound Manger")) {
    if (e.clip == "Click" && e.kind == eng::AudioEventKind::OneShot) ++clicks;
  }
  return clicks;
}

}  // namespace game_testing
