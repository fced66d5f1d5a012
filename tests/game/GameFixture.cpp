/*
 * Snapshots the game's static state before main and writes it back before every fixture test, so
 * flags or level numbers changed by one test do not reach the next. SetUp starts the engine,
 * restores the statics, then refills the resource registry from the data directory. TearDown takes
 * the engine down first and afterwards empties the static events and the registry.
 */
#include "GameFixture.h"

#include "engine/core/Resources.h"
#include "game/fighters/HealthSystem.h"
#include "game/input/InputManager.h"
#include "game/state/GameConstants.h"
#include "game/state/GameSettings.h"

namespace game_testing {

using game::GameConstants;

// The braces fill the struct by position, so this order must match the declarations in the header.
// Two swapped bools or ints would still compile and restore the wrong flags.
GameConstantsValues GameConstantsValues::Read() {
  return {GameConstants::isGameOver,    GameConstants::isGamePause,
          GameConstants::isGameStarted, GameConstants::isGameMusic,
          GameConstants::isGameSound,   GameConstants::levelNo,
          GameConstants::carNo,         GameConstants::hitCount,
          GameConstants::mode,          GameConstants::onevsoneobject,
          GameConstants::levelComplete, GameConstants::levelFailed,
          GameConstants::timeup,        GameConstants::crashed,
          GameConstants::isvideoplayed, GameConstants::goingToLevelSelection};
}

// A static missing from this list would keep whatever the last test gave it, so a new field
// belongs in the struct, in Read and here.
void GameConstantsValues::Write() const {
  GameConstants::isGameOver = isGameOver;
  GameConstants::isGamePause = isGamePause;
  GameConstants::isGameStarted = isGameStarted;
  GameConstants::isGameMusic = isGameMusic;
  GameConstants::isGameSound = isGameSound;
  GameConstants::levelNo = levelNo;
  GameConstants::carNo = carNo;
  GameConstants::hitCount = hitCount;
  GameConstants::mode = mode;
  GameConstants::onevsoneobject = onevsoneobject;
  GameConstants::levelComplete = levelComplete;
  GameConstants::levelFailed = levelFailed;
  GameConstants::timeup = timeup;
  GameConstants::crashed = crashed;
  GameConstants::isvideoplayed = isvideoplayed;
  GameConstants::goingToLevelSelection = goingToLevelSelection;
}

namespace {
// Dynamic initialisation of this file runs before main, so before any test.
const GameConstantsValues kAtStart = GameConstantsValues::Read();
}  // namespace

const GameConstantsValues& GameConstantsValues::AtStart() {
  return kAtStart;
}

void GameFixture::SetUp() {
  EngineFixture::SetUp();
  GameConstantsValues::AtStart().Write();
  eng::Resources::Clear();
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::GameSettings::RegisterResource();
}

void GameFixture::TearDown() {
  EngineFixture::TearDown();
  // Static events outlive scenes; a test must not leak listeners into the next.
  game::HealthSystem::onHealthChange.Clear();
  game::InputManager::onInputEvent.Clear();
  game::InputManager::onCombatInputEvent.Clear();
  // This flag is not part of GameConstantsValues, so restoring the snapshot would not reset it.
  game::InputManager::defendKeyDown = false;
  eng::Resources::Clear();
}

void GameFixture::RemoveSettings() {
  eng::Resources::Remove(game::GameSettings::kResourceName);
}

}  // namespace game_testing
