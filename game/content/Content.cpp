#include "game/content/Content.h"

#include "game/content/DemoScene.h"

namespace game {

void Content::RegisterAll() {
  DemoScene::Register();
}

const char* Content::FirstScene() {
  return DemoScene::kName;
}

}  // namespace game
