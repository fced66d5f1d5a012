#include "game/content/Content.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Resources.h"
#include "game/content/ControlScriptCommands.h"
#include "game/content/DemoScene.h"
#include "game/content/RunStateHooks.h"
#include "game/content/ScreensDump.h"
#include "game/content/TrainingArenaScene.h"
#include "game/content/UnitsDump.h"
#include "game/state/GameSettings.h"

namespace game {

void Content::RegisterAll() {
  GameSettings::RegisterResource();
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  RunStateHooks::Register();
  UnitsDump::Register();
  ScreensDump::Register();
  ControlScriptCommands::Register();
  DemoScene::Register();
  TrainingArenaScene::Register();
}

const char* Content::FirstScene() {
  return TrainingArenaScene::kName;
}

}  // namespace game
