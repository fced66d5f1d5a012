#include "game/content/Content.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Resources.h"
#include "game/content/ControlScriptCommands.h"
#include "game/content/DemoScene.h"
#include "game/content/RunStateHooks.h"
#include "game/state/GameSettings.h"

namespace game {

void Content::RegisterAll() {
  GameSettings::RegisterResource();
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  RunStateHooks::Register();
  ControlScriptCommands::Register();
  DemoScene::Register();
}

const char* Content::FirstScene() {
  return DemoScene::kName;
}

}  // namespace game
