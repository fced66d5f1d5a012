#pragma once

#include <functional>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"

namespace game_testing {

// A scene made by the test's own builder, loaded as a real scene load would
// (every Awake before any Start), on an engine with the null audio device
// and an empty preference store.
class MatchSceneFixture : public AudioFixture {
 protected:
  static constexpr const char* kSceneName = "MatchFixture";

  void SetUp() override {
    AudioFixture::SetUp();
    eng::Prefs::Close();
  }
  void TearDown() override {
    AudioFixture::TearDown();
    game::GlobalAudioPlayer::audioPlayer = nullptr;
    eng::Prefs::Close();
  }

  void Load(std::function<void(eng::Scene&)> build) {
    builder() = std::move(build);
    eng::SceneManager::Register(kSceneName, [](eng::Scene& s) { builder()(s); });
    engine->LoadSceneNow(kSceneName);
  }

  template <class T>
  int CountOf() {
    return static_cast<int>(scene().FindObjectsOfType<T>(true).size());
  }

 private:
  static std::function<void(eng::Scene&)>& builder() {
    static std::function<void(eng::Scene&)> b;
    return b;
  }
};

}  // namespace game_testing
