#include "game/content/LevelCompleteScreen.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ArenaSceneParts.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace game {

namespace {

constexpr glm::vec4 kPanel{0.03f, 0.04f, 0.07f, 0.9f};
constexpr glm::vec4 kAccent{1.0f, 0.8f, 0.1f, 1.0f};
constexpr glm::vec4 kButtonColour{0.12f, 0.14f, 0.22f, 1.0f};
constexpr glm::vec2 kButtonSize{300.0f, 120.0f};

void AddButton(eng::Scene& scene, eng::SceneObject& screen, const char* name, const char* label,
               float x) {
  eng::SceneObject* o = ArenaSceneParts::UiObject(scene, name, &screen.transform(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {x, -200}, kButtonSize);
  o->AddComponent<eng::Image>()->color = kButtonColour;
  auto* button = o->AddComponent<eng::Button>();
  const std::string pressed = name;
  button->onClick.Subscribe([pressed] { eng::Log::Info(fmt::format("{} pressed", pressed)); });
  auto* text = ArenaSceneParts::Label(scene, "Label", &o->transform(), label, 40, {0, 0});
  text->raycastTarget = false;
}

}  // namespace

int LevelCompleteScreen::RewardOf(int levelNo) {
  const int row = levelNo - 1;
  if (row < 0 || row >= static_cast<int>(LevelConstants::levelReward.size())) return 0;
  return LevelConstants::levelReward[static_cast<std::size_t>(row)];
}

eng::SceneObject* LevelCompleteScreen::Build(eng::Scene& scene, eng::SceneObject& canvas,
                                             UIManager& screens) {
  eng::SceneObject* screen =
      ArenaSceneParts::UiObject(scene, kName, &canvas.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  screen->AddComponent<eng::Image>()->color = kPanel;
  ArenaSceneParts::Label(scene, "LevelCompleteTitle", &screen->transform(), "LEVEL COMPLETE", 96,
                         {0, 150})
      ->color = kAccent;
  const std::string reward = fmt::format("REWARD  ${}", RewardOf(GameConstants::levelNo));
  ArenaSceneParts::Label(scene, kRewardText, &screen->transform(), reward.c_str(), 56, {0, 20});
  AddButton(scene, *screen, kNextButton, "NEXT", 340);
  AddButton(scene, *screen, kRestartButton, "RESTART", 0);
  AddButton(scene, *screen, kMenuButton, "MENU", -340);
  screens.UIMenus.push_back({kName, screen});
  screen->SetActive(false);
  return screen;
}

}  // namespace game
