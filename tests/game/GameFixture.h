#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "fixtures/EngineFixture.h"

namespace game_testing {

// Counts the named messages "Death" and "Ready" its object receives.
class MessageRecorder : public eng::Component {
 public:
  MessageRecorder() {
    Expose("Death", &MessageRecorder::Death);
    Expose("Ready", &MessageRecorder::Ready);
  }
  int deaths = 0;
  int readies = 0;

 private:
  void Death() { ++deaths; }
  void Ready() { ++readies; }
};

// The game's static state, to snapshot and restore around tests.
struct GameConstantsValues {
  bool isGameOver, isGamePause, isGameStarted, isGameMusic, isGameSound;
  int levelNo, carNo, hitCount, mode, onevsoneobject;
  bool levelComplete, levelFailed, timeup, crashed, isvideoplayed, goingToLevelSelection;

  static GameConstantsValues Read();
  void Write() const;
  // As the program starts (taken before any test runs).
  static const GameConstantsValues& AtStart();
};

// An engine with a clean clock, the game's statics as at program start and
// the settings asset registered from the shipped data.
class GameFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::SceneObject* Create(const std::string& name, eng::SceneObject* parent = nullptr) {
    return eng::CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // Removes the settings asset, as a build without it would be.
  void RemoveSettings();
};

}  // namespace game_testing
