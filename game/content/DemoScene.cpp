#include "game/content/DemoScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/content/DemoTicker.h"

namespace game {

void DemoScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    eng::SceneObject* ticker = scene.CreateObject("Ticker");
    ticker->AddComponent<DemoTicker>();
  });
}

}  // namespace game
