#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "game/audio/AudioFixture.h"

namespace game_testing {

// The game's real menu scenes in a stepped engine with the animation and
// audio systems: presses buttons by name, as a click would, and keeps the
// saved progress in a file of its own. "Game" is a bare stand-in unless the
// fight scene is registered.
class FrontendFixture : public AudioFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the scene and runs its first frames.
  void Open(const std::string& scene);
  // Clicks the active, interactable button of that name (a test failure if there is none).
  void Tap(const std::string& name);
  eng::SceneObject* Find(const std::string& name);  // active or not
  bool Shown(const std::string& name);              // active in the hierarchy
  std::string Scene();
  // The saved file as written on disk (an empty object when there is none).
  nlohmann::json SavedFile() const;
  // Preset progress, written to the file the store then opens.
  void Preset(const nlohmann::json& values);
  int Clicks();  // "buttonClick" one-shots heard so far

  std::filesystem::path prefsFile;
};

}  // namespace game_testing
