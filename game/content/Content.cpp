/*
 * Start-up wiring: RegisterAll calls the registration of each scene, resource, template, dump
 * entry and script verb, and the other two functions build on it. FirstScene names a scene
 * registered there, and ApplyFrameRate loads the settings resource registered there, so
 * RegisterAll has to run first.
 */
#include "game/content/Content.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/bot/Autoplay.h"
#include "game/content/CameraDump.h"
#include "game/content/CarSelectionScene.h"
#include "game/content/ControlScriptCommands.h"
#include "game/content/DemoScene.h"
#include "game/content/LookBookMovesScene.h"
#include "game/content/LookBookScene.h"
#include "game/content/EffectResources.h"
#include "game/content/FighterRoster.h"
#include "game/content/MainMenuScene.h"
#include "game/content/MatchResources.h"
#include "game/content/PlayerFighters.h"
#include "game/content/PracticeBag.h"
#include "game/content/PropTemplates.h"
#include "game/content/PropsArenaScene.h"
#include "game/content/RunStateHooks.h"
#include "game/content/ScreensDump.h"
#include "game/content/SplashScene.h"
#include "game/content/TrainingArenaScene.h"
#include "game/content/UnitsDump.h"
#include "game/content/WaveArenaScene.h"
#include "game/frontend/GameLinks.h"
#include "game/frontend/GameUtilities.h"
#include "game/match/Gameoverscript.h"
#include "game/state/GameSettings.h"
#include "game/state/PrefKeys.h"

namespace game {

void Content::RegisterAll() {
  PrefKeys::Declare();
  GameSettings::RegisterResource();
  // The sounds are taken from the data directory, so that has to be set before RegisterAll runs.
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  RunStateHooks::Register();
  UnitsDump::Register();
  CameraDump::Register();
  ScreensDump::Register();
  ControlScriptCommands::Register();
  Autoplay::Register();
  DemoScene::Register();
  LookBookScene::Register();
  LookBookMovesScene::Register();
  TrainingArenaScene::Register();
  WaveArenaScene::Register();
  MatchResources::Register();
  FighterRoster::RegisterResource();  // before the fighters: one template per roster fighter
  PlayerFighters::Register();
  PracticeBag::Register();
  EffectResources::Register();
  PropTemplates::Register();
  PropsArenaScene::Register();
  GameLinks::RegisterResource();
  // RATE on the level-complete prompt leads where the main menu's rate-us does.
  Gameoverscript::openStorePage = &GameUtilities::rateUsLink;
  SplashScene::Register();
  MainMenuScene::Register();
  CarSelectionScene::Register();
}

void Content::ApplyFrameRate() {
  auto settings = eng::Resources::Load<GameSettings>(GameSettings::kResourceName);
  // Without the asset the target frame rate keeps the value it had.
  if (settings) eng::Application::targetFrameRate = settings->framerate;
}

// To start elsewhere, return another scene's kName, and make sure RegisterAll registers that
// scene.
const char* Content::FirstScene() {
  return SplashScene::kName;
}

}  // namespace game
