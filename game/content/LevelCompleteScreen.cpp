/*
 * Builds the widgets of the two result screens and stores their texts, lead buttons and roots in
 * the Gameoverscript, to which the buttons' handler names are also bound. Build makes a new hidden
 * screen and registers it with the UIManager, while AddFailedResult puts its widgets on a screen
 * the caller already has. Both use the same button and portrait helpers; RESTART and RETRY share
 * one handler, as do the two MENU buttons.
 */
#include "game/content/LevelCompleteScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/FighterPortraits.h"
#include "game/content/FighterRoster.h"
#include "game/content/MenuTuning.h"
#include "game/content/MenuWidgets.h"
#include "game/presentation/RewardCountUp.h"
#include "game/presentation/UIFader.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace game {

namespace {

constexpr glm::vec4 kPanel{0.03f, 0.04f, 0.07f, 0.9f};
constexpr glm::vec4 kAccent{1.0f, 0.8f, 0.1f, 1.0f};
constexpr glm::vec4 kButtonColour{0.12f, 0.14f, 0.22f, 1.0f};
constexpr glm::vec2 kButtonSize{280.0f, 112.0f};
// The way on stands out: larger, and in the hot colour.
constexpr glm::vec2 kLeadButtonSize{360.0f, 136.0f};

// The position counts from the middle of the screen, as both anchors are 0.5. The handler goes to
// Bind as text, so it has to keep matching the name the handler is known by. `lead` switches plate
// size, colour and letter size together.
eng::SceneObject* AddButton(eng::Scene& scene, eng::SceneObject& screen, const char* name,
                            const char* label, float x, float y, Gameoverscript& results,
                            const char* handler, bool lead = false) {
  const glm::vec2 size = lead ? kLeadButtonSize : kButtonSize;
  eng::SceneObject* o = ArenaSceneParts::UiObject(scene, name, &screen.transform(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {x, y}, size);
  auto* plate = o->AddComponent<eng::Image>();
  plate->color = lead ? MenuWidgets::kHot : kButtonColour;
  plate->sprite = MenuWidgets::Plate();
  plate->type = eng::Image::Type::Sliced;
  auto* button = o->AddComponent<eng::Button>();
  button->pressedColor = {0.72f, 0.72f, 0.72f, 1.0f};
  button->pressedScale = 0.95f;
  MenuWidgets::Bind(*o, results, handler);
  auto* text =
      ArenaSceneParts::Label(scene, "Label", &o->transform(), label, lead ? 56 : 40, {0, 2});
  // The label steps out of raycasts, so that the plate carrying the Button is what a tap meets.
  MenuWidgets::Display(text)->raycastTarget = false;
  return o;
}

// Anchors from corner to corner with zero size stretch the screen over its canvas. It is already
// inactive when returned, and Build goes on adding children to it in that state.
eng::SceneObject* AddScreen(eng::Scene& scene, eng::SceneObject& canvas, UIManager& screens,
                            const char* name, const char* title, const glm::vec4& colour) {
  eng::SceneObject* screen =
      ArenaSceneParts::UiObject(scene, name, &canvas.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  screen->AddComponent<eng::Image>()->color = kPanel;
  const std::string titleName = std::string(name) + "Title";
  eng::Text* heading =
      ArenaSceneParts::Label(scene, titleName.c_str(), &screen->transform(), title, 96, {0, 170});
  heading->color = colour;
  MenuWidgets::Display(heading);
  screens.UIMenus.push_back({name, screen});
  screen->SetActive(false);
  return screen;
}

// The player's fighter (carNo), as the shop shows it.
void AddFighterPortrait(eng::Scene& scene, eng::SceneObject& screen, const char* name,
                        glm::vec2 at, float side) {
  const auto& fighters = FighterRoster::Shipped().fighters;
  // carNo counts from 1: 1 shows the first fighter, while 0 gives index -1 and no portrait. The
  // signed type lets the test below see that -1.
  const long long index = static_cast<long long>(GameConstants::carNo) - 1;
  if (index < 0 || index >= static_cast<long long>(fighters.size())) return;
  const FighterLook& look = fighters[static_cast<std::size_t>(index)].look;
  eng::SceneObject* o = ArenaSceneParts::UiObject(scene, name, &screen.transform(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, at, {side, side});
  FighterPortraits::Show(*o, look);
}

}  // namespace

int LevelCompleteScreen::RewardOf(int levelNo) {
  // Widened before the subtraction, since the smallest int minus 1 would overflow. Level 1 reads
  // entry 0; level 0 gives row -1 and a reward of 0.
  const long long row = static_cast<long long>(levelNo) - 1;  // any int, from --set
  if (row < 0 || row >= static_cast<long long>(LevelConstants::levelReward.size())) return 0;
  return LevelConstants::levelReward[static_cast<std::size_t>(row)];
}

// `screens.UI_fader` has to be set before this call if the count-up is to get its cover. The texts
// start as "0" or empty and are reached later through `results`.
eng::SceneObject* LevelCompleteScreen::Build(eng::Scene& scene, eng::SceneObject& canvas,
                                             UIManager& screens, Gameoverscript& results) {
  eng::SceneObject* screen = AddScreen(scene, canvas, screens, kName, "LEVEL COMPLETE", kAccent);
  // The pay-out sits on a panel of its own, the rank's badge at its left.
  MenuWidgets::Panel("ResultPanel", *screen, {0.5f, 0.5f}, {0, 0}, {820, 240});
  AddFighterPortrait(scene, *screen, "ResultPortrait", {318, -6}, 180);
  eng::Transform* at = &screen->transform();
  results.Rank = ArenaSceneParts::Label(scene, kRankText, at, "", 44, {40, 72});
  results.Rank->color = kAccent;
  ArenaSceneParts::Label(scene, "RewardCaption", at, "REWARD", 36, {-90, 12});
  results.missionReward_Text1 =
      MenuWidgets::Display(ArenaSceneParts::Label(scene, kRewardText, at, "0", 60, {180, 12}));
  ArenaSceneParts::Label(scene, "TotalCaption", at, "CASH", 36, {-90, -62});
  results.TotalMissionReward_Text1 =
      MenuWidgets::Display(ArenaSceneParts::Label(scene, kTotalText, at, "0", 60, {180, -62}));
  // The centres allow for the wider lead button: with plates centred on their x, MENU spans -460
  // to -180, RESTART -140 to 140 and NEXT 170 to 530.
  results.next_Button1 = AddButton(scene, *screen, kNextButton, "NEXT", 350, -200, results,
                                   "NextButton_OnClick", true);
  results.restart_Button1 = AddButton(scene, *screen, kRestartButton, "RESTART", 0, -200, results,
                                      "RestartButton_OnClick");
  AddButton(scene, *screen, kMenuButton, "MENU", -320, -200, results, "MainMenuButton_OnClick");
  auto* counter = screen->AddComponent<RewardCountUp>();
  counter->delaySeconds = MenuTuning::Shipped().rewardDelaySeconds;
  counter->countSeconds = MenuTuning::Shipped().rewardCountSeconds;
  if (screens.UI_fader) counter->cover = screens.UI_fader->img;
  // Fully transparent and made after the buttons; it starts inactive and is handed to the counter.
  eng::SceneObject* blocker = MenuWidgets::Stretch("ResultBlocker", *screen);
  MenuWidgets::Fill(*blocker, glm::vec4(0.0f), true);
  blocker->SetActive(false);
  counter->blocker = blocker;
  results.rewardCountUp = counter;
  results.gameOver_Dialog1 = screen;
  return screen;
}

// Neither registers nor hides the screen, and adds no RewardCountUp: both amounts are plain texts
// reached through `results`. Each call adds a fresh set of widgets, so call it once per screen.
void LevelCompleteScreen::AddFailedResult(eng::Scene& scene, eng::SceneObject& screen,
                                          Gameoverscript& results) {
  AddFighterPortrait(scene, screen, "FailedPortrait", {-390, 60}, 140);
  eng::Transform* at = &screen.transform();
  ArenaSceneParts::Label(scene, "FailedRewardCaption", at, "REWARD", 32, {-260, -130});
  results.missionReward_Text =
      ArenaSceneParts::Label(scene, "FailedRewardText", at, "0", 44, {-120, -130});
  ArenaSceneParts::Label(scene, "FailedTotalCaption", at, "CASH", 32, {120, -130});
  results.TotalMissionReward_Text =
      ArenaSceneParts::Label(scene, "FailedTotalCashText", at, "0", 44, {260, -130});
  results.restart_Button = AddButton(scene, screen, kRetryButton, "RETRY", 190, -250, results,
                                     "RestartButton_OnClick", true);
  AddButton(scene, screen, kFailedMenuButton, "MENU", -190, -250, results,
            "MainMenuButton_OnClick");
  // The fight's controls leave as this screen opens: the way back is RETRY.
  if (eng::Transform* hint = screen.transform().Find(kRestartHint)) {
    // Without the hint line, or without a Text on it, nothing is reworded, so the line has to be
    // on the screen before this call.
    if (auto* words = hint->gameObject()->GetComponent<eng::Text>()) words->text = kRetryHint;
  }
  results.gameOver_Dialog = &screen;
}

}  // namespace game
