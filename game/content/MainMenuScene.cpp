/*
 * Builds the menu scene in code: the arena with a walking fighter, a canvas of panels and dialogs
 * over it, and the scripts that run them. The objects several builders need are made first and
 * carried in one struct; each builder then creates its widgets, binds their presses to script
 * operations by name and stores the objects in the script's fields. Links that can only be made
 * once the panels exist are filled in at the end of the build. The pick panel also owns 3D models
 * that stand in the scene, outside the canvas.
 */
#include "game/content/MainMenuScene.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/CareerLevels.h"
#include "game/content/ControlsSettingsPanel.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterPortraits.h"
#include "game/content/FighterRoster.h"
#include "game/content/LevelCardArt.h"
#include "game/content/LevelCompleteScreen.h"
#include "game/content/LoadingScreen.h"
#include "game/content/MenuAnimations.h"
#include "game/content/MenuSoundManager.h"
#include "game/content/MenuWidgets.h"
#include "game/frontend/GameLinks.h"
#include "game/frontend/LevelSelectionScript.h"
#include "game/frontend/MainMenuPlayerController.h"
#include "game/frontend/MainMenuScript.h"
#include "game/frontend/OneVSOne_UI.h"

namespace game {

namespace {

using W = MenuWidgets;
// Anchors are fractions of the parent's rectangle with y running upwards, so a positive offset
// from the bottom anchor moves a widget into the parent and a negative one does so from the top.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
// The privacy policy's dialog nearly fills the canvas, so the text reads at a
// phone's size.
constexpr glm::vec2 kPrivacyBox{1160, 680};
constexpr float kPrivacyFontSize = 24.0f;

// Where the 3D models of the pick panel stand: the player's on the screen's
// left (world +X), the opponent's on its right.
constexpr glm::vec3 kPickFighterStand{1.6f, 0.0f, 0.6f};
constexpr glm::vec3 kPickOpponentStand{-1.6f, 0.0f, 0.6f};

// The objects shared between the builders. Build fills the fields step by step, so a builder that
// copies one must run after it is set; one called too early would store a null pointer.
struct Built {
  MainMenuScript* menu = nullptr;
  SoundManagerScript* sound = nullptr;
  eng::SceneObject* canvas = nullptr;
  eng::SceneObject* loading = nullptr;
  eng::SceneObject* walker = nullptr;
};

// The camera stands at z = 8.5 and is turned half round to look back at the ring. It carries the
// listener too, so the menu is heard from where it is seen.
void AddCamera(eng::Scene& scene) {
  eng::SceneObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetPosition({0, 2.4f, 8.5f});
  camera->transform().SetRotation(eng::Rotation::Euler(8, 180, 0));
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 42.0f;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  camera->AddComponent<eng::AudioListener>();
}

// Makes one animated figure. The controller is passed in rather than made here, so that many
// figures can share one; a null parent is allowed and leaves the figure without a stand.
eng::SceneObject* AddFigure(eng::Scene& scene, const std::string& name, const FighterLook& look,
                            eng::SceneObject* parent,
                            const std::shared_ptr<eng::AnimatorController>& controller) {
  eng::SceneObject* figure = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
  FighterFigure::Build(*figure, look);
  figure->AddComponent<eng::Animator>()->controller = controller;
  return figure;
}

// The fighter that walks the ring behind the menu and strikes a pose at each corner.
eng::SceneObject* AddWalker(eng::Scene& scene, const FighterRoster& roster) {
  // An empty roster still gets a walker, with the default look, so the scripts that hold this
  // object need no special case for it.
  const FighterLook look = roster.fighters.empty() ? FighterLook{} : roster.fighters[0].look;
  eng::SceneObject* walker =
      AddFigure(scene, "MenuFighter", look, nullptr, MenuAnimations::MenuWalker());
  // The start is the same point as the last waypoint, so the first leg runs along x = -3 to the
  // first waypoint and the four points close into a circuit.
  walker->transform().SetPosition({-3.0f, 0, 1.2f});
  auto* path = walker->AddComponent<eng::PathMover>();
  path->waypoints = {{-3.0f, 0, -1.2f}, {-0.6f, 0, -1.4f}, {-0.6f, 0, 1.3f}, {-3.0f, 0, 1.2f}};
  path->speed = 1.3f;
  path->turnSpeed = 360.0f;
  path->waypointMessage = "ChangeAnimation";
  walker->AddComponent<MainMenuPlayerController>();
  return walker;
}

// Makes a button and binds it in one step. The operation is a plain string, so the compiler won't
// notice if it stops matching the name the menu script uses; rename both together.
void AddMenuButton(eng::SceneObject& panel, MainMenuScript& menu, const char* name,
                   const char* caption, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   const glm::vec4& colour, const char* operation, float fontSize = 34.0f) {
  W::Bind(*W::Button(name, panel, caption, anchor, position, size, colour, fontSize), menu,
          operation);
}

// Builds the title, the column of three large buttons and the bottom row. The column is placed by
// hand: the centres at 118, -10 and -130 with heights 116, 104 and 104 leave gaps of 18 and 16
// units, so changing one size means moving its neighbours.
eng::SceneObject* AddMainMenuPanel(eng::SceneObject& canvas, MainMenuScript& menu) {
  eng::SceneObject* panel = W::Stretch("MainMenuPanel", canvas);
  // Everything keeps clear of the screen's sides, where a wide phone puts its
  // camera cut-out and rounded corners.
  panel->GetComponent<eng::RectTransform>()->sizeDelta = {-2 * MainMenuScene::kSideInset, 0};
  eng::SceneObject* banner = W::Panel("TitleBanner", *panel, {0, 1}, {260, -96}, {520, 150});
  W::Display(W::Label("TitleText", *banner, "TURNBUCKLE", 84, kCentre, {0, 8}, {500, 100},
                      eng::TextAnchor::MiddleCenter, W::kAccent));
  W::Label("TitleSub", *banner, "RING WARS", 22, kBottom, {0, 26}, {500, 30});
  const glm::vec2 left{0, 0.5f};
  AddMenuButton(*panel, menu, "PlayButton", "PLAY", left, {260, 118}, {440, 116}, W::kHot, "Play",
                58);
  AddMenuButton(*panel, menu, "OneVsOneButton", "ONE VS ONE", left, {260, -10}, {440, 104},
                W::kAccent, "oneVsOneButton", 40);
  AddMenuButton(*panel, menu, "PracticeButton", "PRACTICE", left, {260, -130}, {440, 104},
                W::kAccent, "practiceButton", 40);
  // One entry of the bottom row. The loop below takes its spacing and centring from the table's
  // length, so a button is added or removed by editing the table alone.
  struct Small {
    const char* name;
    const char* caption;
    MenuIcons::Icon icon;
    const char* operation;
  };
  using I = MenuIcons::Icon;
  const Small row[] = {{"SettingsButton", "SETTINGS", I::Settings, "SettingsShow"},
                       {"RateUsButton", "RATE US", I::Rate, "RateUsButton_OnClick"},
                       {"MoreAppsButton", "MORE APPS", I::MoreGames, "MoreAppsButton_OnClick"},
                       {"ExitButton", "EXIT", I::Exit, "Exit_Button"},
                       {"PrivacyPolicyButton", "PRIVACY POLICY", I::Privacy, "PrivacyPolicyShow"}};
  // One row, centred on the screen whatever its shape.
  const glm::vec2 size = MainMenuScene::kSmallButton;
  const float step = size.x + W::kGapL;
  const float count = static_cast<float>(std::size(row));
  // The x of the first button's centre. With five buttons this is minus two steps, and the loop
  // then visits -2, -1, 0, 1 and 2 steps, which is symmetrical about the middle.
  float x = -step * (count - 1) * 0.5f;
  for (const Small& s : row) {
    // Half the button's height plus the gap lifts the centre far enough for the button's lower
    // edge to clear the panel's bottom by that gap.
    W::Bind(*W::IconButton(s.name, *panel, s.caption, s.icon, kBottom,
                           {x, size.y * 0.5f + W::kGapM}, size),
            menu, s.operation);
    x += step;
  }
  return panel;
}

// Builds the card for level n, counted from 1, and appends it and its lock to the script's lists.
// Cards must be added in rising order without gaps, because level n is then found at index n - 1
// in both lists.
eng::SceneObject* AddLevelPicture(eng::SceneObject& strip, LevelSelectionScript& levels, int n,
                                  int count) {
  const int perPage = levels.levelsPerPage;
  // Shifting n to count from 0 makes the division work at page ends: with three cards to a page,
  // level 3 is page 0, slot 2 and level 4 is page 1, slot 0.
  const int page = (n - 1) / perPage;
  const int slot = (n - 1) % perPage;
  // A picture alone on the last page stands in its middle.
  const bool alone = n == count && slot == 0;
  // Pages lie side by side along the strip, one page width apart. Within a page, slots 0, 1 and 2
  // stand at -300, 0 and 300 from its middle, so this spacing is centred only for three cards to a
  // page. A card that is alone takes offset 0 instead of -300.
  const float x = page * LevelSelectionScript::kPageWidth + (alone ? 0.0f : (slot - 1) * 300.0f);
  // From cool blue at level 1 to hot red at the last: the nights get harder.
  const float t = count > 1 ? (n - 1) / static_cast<float>(count - 1) : 0.0f;
  // At t = 0 the colour is (0.12, 0.3, 0.55) and at t = 1 it is (0.72, 0.2, 0.15). A career of a
  // single level keeps t at 0, which also avoids dividing by zero.
  const glm::vec4 colour{0.12f + 0.6f * t, 0.2f + 0.1f * (1 - t), 0.55f - 0.4f * t, 1};
  eng::SceneObject* picture = W::Button(fmt::format("LevelButton{}", n), strip, std::to_string(n),
                                        kCentre, {x, 0}, {260, 320}, colour, 150);
  W::Label(fmt::format("LevelButton{}Caption", n), *picture, "LEVEL", 32, kTop, {0, -34},
           {240, 40});
  // The night's ring in its colour behind the number, which stands in its sky;
  // the reward on the card's dark foot.
  auto* art = picture->AddComponent<LevelCardArt>();
  art->image = picture->GetComponent<eng::Image>();
  art->colour = colour;
  art->levelNo = n;
  // Child 0 is the number that W::Button made with the card, since the labels added here come
  // after it. It is raised by 20 units; a child put in front of it would be moved in its place.
  picture->transform()
      .GetChild(0)
      ->gameObject()
      ->GetComponent<eng::RectTransform>()
      ->anchoredPosition = {0, 20};
  W::Display(W::Label(fmt::format("LevelReward{}", n), *picture,
                      "$" + std::to_string(LevelCompleteScreen::RewardOf(n)), 34, {0, 0}, {100, 30},
                      {170, 40}, eng::TextAnchor::MiddleLeft, W::kAccent));
  eng::SceneObject* lock =
      W::Object(fmt::format("LevelLock{}", n), *picture, {1, 0}, {-46, 46}, {72, 72});
  eng::Image* lockImage = W::Fill(*lock, W::kText, false);
  lockImage->sprite = W::Padlock(false);
  // The two lists are appended to together, so that one index gives both a level's card and its
  // lock.
  levels.locked_Images.push_back(lock);
  levels.level_Images.push_back(picture);
  // The level number travels with the binding, which lets the cards share one operation.
  W::Bind(*picture, levels, "PressedLeveButton_OnClick", n);
  return picture;
}

// Assembles a button from its parts instead of calling W::Button, because an arrow shows a sprite
// and has no caption. The receiver is any component, so the helper isn't tied to one script.
eng::SceneObject* AddArrow(eng::SceneObject& parent, eng::Component& receiver, const char* name,
                           bool right, glm::vec2 position, const char* operation) {
  eng::SceneObject* arrow = W::Object(name, parent, kCentre, position, {110, 160});
  W::Fill(*arrow, W::kText, true)->sprite = W::ArrowSprite(right);
  arrow->AddComponent<eng::Button>();
  W::Bind(*arrow, receiver, operation);
  return arrow;
}

// Builds the level panel and wires its script. The sound manager and loading picture must already
// be in the shared struct; the link back to the main menu is left for the caller to set.
LevelSelectionScript* AddLevelSelection(eng::SceneObject& canvas, const Built& built) {
  eng::SceneObject* panel = W::Stretch("LevelSelectionPanel", canvas);
  W::Fill(*panel, {0.03f, 0.04f, 0.07f, 0.9f}, true);
  auto* levels = panel->AddComponent<LevelSelectionScript>();
  W::Display(W::Label("LevelSelectionTitle", *panel, "SELECT LEVEL", 72, kTop, {0, -70}, {900, 90},
                      eng::TextAnchor::MiddleCenter, W::kAccent));
  eng::SceneObject* view = W::Object("LevelStripView", *panel, kCentre, {0, 20}, {900, 360});
  // The strip holds the cards of every page at once, so the mask is needed to cut the view down to
  // a window of 900 by 360 units; without it the other pages would show beside the current one.
  view->AddComponent<eng::RectMask2D>();
  eng::SceneObject* strip = W::Object("LevelStrip", *view, kCentre, {0, 0}, {900, 360});
  const int count = CareerLevels::Count();
  for (int n = 1; n <= count; ++n) AddLevelPicture(*strip, *levels, n, count);
  // The highlight starts as a child of the first card, so the loop above must have added at least
  // one. At 290 by 350 it is 30 units larger than the card each way, which leaves a border of 15
  // units on each side.
  eng::SceneObject* hover =
      W::Object("LevelHighlight", *levels->level_Images[0], kCentre, {0, 0}, {290, 350});
  W::Fill(*hover, W::kAccent, false)->sprite = W::Frame();

  levels->soundManager_Script = built.sound;
  levels->loadingImage = built.loading;
  levels->levelSelection_UI = panel;
  levels->hover = hover;
  levels->levelImage_Child = strip;
  // The cards' locks begin with the other padlock sprite; the script is given this one so that it
  // has the picture for an open level at hand.
  levels->unlock = W::Padlock(true);
  levels->prevLevel_Button =
      AddArrow(*panel, *levels, "LevelPrevArrow", false, {-550, 20}, "PreviousButton_OnClick");
  levels->nextLevel_Button =
      AddArrow(*panel, *levels, "LevelNextArrow", true, {550, 20}, "NextButton_OnClick");
  W::Bind(
      *W::Button("LevelBackButton", *panel, "BACK", kBottom, {-200, 80}, {300, 100}, W::kQuiet, 38),
      *levels, "BackButton_OnClick");
  W::Bind(*W::Button("StartButton", *panel, "START", kBottom, {200, 80}, {300, 100}, W::kHot, 44),
          *levels, "StartButton_OnClick");
  W::Bind(*W::Button("UnlockAllLevelsButton", *panel, "UNLOCK ALL", {1, 0}, {-140, 60}, {230, 70},
                     W::kQuiet, 22),
          *levels, "UnlockAllLevels");
  eng::SceneObject* locked = W::Dialog("LockedDialog", *panel, "LOCKED",
                                       "Win the level before it to fight here.", {640, 360});
  // Child 0 of a dialog is its box. The button goes there rather than on the dialog itself, so
  // that its bottom anchor means the box's lower edge and not the screen's.
  W::Bind(*W::Button("LockedOkButton", *locked->transform().GetChild(0)->gameObject(), "OK",
                     kBottom, {0, 70}, {240, 96}, W::kAccent, 38),
          *levels, "Locked_OKBUtton_OnClick");
  levels->lockDialog = locked;
  // The panel starts hidden, and is switched off only after its contents are built and wired.
  panel->SetActive(false);
  return levels;
}

// Builds the pick panel and, apart from it, the models it shows. The script gets them as lists in
// roster order, so the position in a list identifies the fighter or opponent.
OneVSOne_UI* AddOneVsOne(eng::Scene& scene, eng::SceneObject& canvas, const Built& built,
                         const FighterRoster& roster) {
  eng::SceneObject* panel = W::Stretch("OneVsOnePanel", canvas);
  auto* pick = panel->AddComponent<OneVSOne_UI>();
  eng::SceneObject* banner = W::Panel("OneVsOneBanner", *panel, kTop, {0, -60}, {620, 100});
  W::Display(W::Label("OneVsOneTitle", *banner, "ONE VS ONE", 64, kCentre, {0, 2}, {600, 90},
                      eng::TextAnchor::MiddleCenter, W::kAccent));
  W::Display(W::Label("YouLabel", *panel, "YOU", 48, {0.25f, 1}, {0, -150}, {300, 60}));
  W::Display(W::Label("OpponentLabel", *panel, "OPPONENT", 48, {0.75f, 1}, {0, -150}, {360, 60},
                      eng::TextAnchor::MiddleCenter, W::kHot));

  // The stands are scene objects, not canvas children, because the models are 3D figures. Each
  // side's models share one stand as their parent, so place and facing are set once and a
  // different pick appears on the same spot.
  eng::SceneObject* fighterStand = scene.CreateObject("OneVsOneFighterStand");
  fighterStand->transform().SetPosition(kPickFighterStand);
  fighterStand->transform().SetRotation(eng::Rotation::Euler(0, 160, 0));
  eng::SceneObject* opponentStand = scene.CreateObject("OneVsOneOpponentStand");
  opponentStand->transform().SetPosition(kPickOpponentStand);
  opponentStand->transform().SetRotation(eng::Rotation::Euler(0, 20, 0));
  auto controller = MenuAnimations::Showcase();
  // The row of fighters, centred whatever their number.
  const float count = static_cast<float>(roster.fighters.size());
  // The button passes n, which counts from 1, while the model goes into the list at index i, which
  // counts from 0. Both come from the same pass, so fighter n is at index n - 1.
  for (std::size_t i = 0; i < roster.fighters.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    eng::SceneObject* model = AddFigure(scene, fmt::format("OneVsOneFighter{}", n),
                                        roster.fighters[i].look, fighterStand, controller);
    // The models of a side overlap on their stand, so each starts hidden and is shown only when it
    // is wanted.
    model->SetActive(false);
    pick->playerArray.push_back(model);
    // Centres lie 256 units apart, which leaves 16 between buttons of width 240. Four fighters
    // give -384, -128, 128 and 384, and an odd number puts the middle one at 0.
    eng::SceneObject* button =
        W::Button(fmt::format("FighterButton{}", n), *panel, roster.fighters[i].specification.name,
                  kBottom, {(static_cast<float>(i) - (count - 1) / 2) * 256.0f, 190}, {240, 90},
                  W::kQuiet, 24);
    FighterPortraits::OnButton(*button, roster.fighters[i].look);
    W::Bind(*button, *pick, "playerSelectButton", n);
  }
  // Opponents get models but no buttons, so this panel offers the player no direct choice among
  // them.
  for (std::size_t i = 0; i < roster.opponents.size(); ++i) {
    eng::SceneObject* model = AddFigure(scene, fmt::format("OneVsOneOpponent{}", i + 1),
                                        roster.opponents[i].look, opponentStand, controller);
    model->SetActive(false);
    pick->enemyarray.push_back(model);
  }
  W::Bind(*W::Button("OneVsOneBackButton", *panel, "BACK", kBottom, {-200, 70}, {300, 100},
                     W::kQuiet, 38),
          *pick, "backTOMainMenu");
  W::Bind(*W::Button("FightButton", *panel, "FIGHT!", kBottom, {200, 70}, {300, 100}, W::kHot, 46),
          *pick, "fight");
  // These are copies of pointers from the shared struct, so the loading picture, the sound manager
  // and the walker must exist before this panel is built.
  pick->loading_Image = built.loading;
  pick->soundManager_Script = built.sound;
  pick->brawnMainMenu = built.walker;
  panel->SetActive(false);
  return pick;
}

// A switch is two faces in one place; each face's press turns it the other way.
void AddSwitch(eng::SceneObject& box, MainMenuScript& menu, const char* what, float y,
               eng::Ref<eng::SceneObject>& onFace, eng::Ref<eng::SceneObject>& offFace) {
  // The same word names the objects, picks the caption and forms the operations. Anything other
  // than "Music" is captioned as sound.
  const std::string name = what;
  W::Label(name + "SwitchLabel", box, name == "Music" ? "MUSIC" : "SOUND", 38, kCentre, {-130, y},
           {240, 60}, eng::TextAnchor::MiddleLeft);
  eng::SceneObject* on = W::Button(name + "OnButton", box, "ON", kCentre, {140, y}, {200, 90},
                                   {0.15f, 0.7f, 0.3f, 1}, 38);
  eng::SceneObject* off =
      W::Button(name + "OffButton", box, "OFF", kCentre, {140, y}, {200, 90}, W::kQuiet, 38);
  // The face names the present state and the operation the next one: pressing the "Music" switch's
  // ON face calls "Music_Off", and the OFF face calls "Music_On".
  W::Bind(*on, menu, name + "_Off");
  W::Bind(*off, menu, name + "_On");
  // The faces share a position and size, so only one may be active at a time. The switch is built
  // showing ON.
  off->SetActive(false);
  onFace = on;
  offFace = off;
}

void AddSettings(eng::SceneObject& canvas, MainMenuScript& menu) {
  eng::SceneObject* dialog = W::Dialog("SettingsDialog", canvas, "SETTINGS", "", {620, 460});
  eng::SceneObject& box = *dialog->transform().GetChild(0)->gameObject();
  // The switch's two faces are written straight into the menu script's fields through the
  // reference parameters, which gives the script what it needs to swap them.
  AddSwitch(box, menu, "Music", 60, menu.MusicOn, menu.MusicOff);
  AddSwitch(box, menu, "Sound", -50, menu.SoundOn, menu.SoundOff);
  W::Bind(*W::Button("SettingsOkButton", box, "OK", kBottom, {-150, 65}, {240, 90}, W::kAccent, 38),
          menu, "Settings_Ok");
  menu.SettingsDialog = dialog;
  ControlsSettingsPanel::Build(canvas, box);
}

// The text is the one data/links.json names; without it the dialog opens empty.
std::string PrivacyPolicyText() {
  // Loads in two steps: the links resource gives the text's name, and that name gives the text. A
  // missing resource returns an empty string at once, while a missing text is also logged with the
  // path it was expected at, since there the name is known.
  auto links = eng::Resources::Load<GameLinks>(GameLinks::kResourceName);
  if (!links) return {};
  std::optional<std::string> text = eng::Resources::LoadText(links->privacyPolicyText);
  if (!text) {
    eng::Log::Error(fmt::format(
        "privacy policy not found: {}",
        (eng::Resources::dataDirectory() / (links->privacyPolicyText + ".txt")).string()));
    return {};
  }
  return *text;
}

void AddPrivacyPolicy(eng::SceneObject& canvas, MainMenuScript& menu) {
  eng::SceneObject* dialog =
      W::Dialog("PrivacyPolicyDialog", canvas, "PRIVACY POLICY", "", kPrivacyBox);
  eng::SceneObject& box = *dialog->transform().GetChild(0)->gameObject();
  // Taking 80 by 250 units from the box leaves 1080 by 430 for the text, which keeps it clear of
  // the title above and the OK button below.
  const glm::vec2 textBox = kPrivacyBox - glm::vec2(80, 250);
  eng::Text* text = W::Label("PrivacyPolicyText", box, PrivacyPolicyText(), kPrivacyFontSize,
                             kCentre, {0, 10}, textBox, eng::TextAnchor::UpperLeft);
  text->lineSpacing = 1.1f;
  W::Bind(*W::Button("PrivacyOkButton", box, "OK", kBottom, {0, 65}, {240, 90}, W::kAccent, 38),
          menu, "PrivacyPolicy_Ok");
  menu.privacyPolicy_Dialog = dialog;
}

// Both answers go to the menu script as separate operations; nothing here closes the dialog or
// leaves the game.
void AddExitDialog(eng::SceneObject& canvas, MainMenuScript& menu) {
  eng::SceneObject* dialog =
      W::Dialog("ExitDialog", canvas, "LEAVE THE RING?", "The belt will wait for you.", {640, 360});
  eng::SceneObject& box = *dialog->transform().GetChild(0)->gameObject();
  W::Bind(*W::Button("ExitNoButton", box, "NO", kBottom, {-140, 70}, {220, 96}, W::kQuiet, 38),
          menu, "No_ExitButton_OnClick");
  W::Bind(*W::Button("ExitYesButton", box, "YES", kBottom, {140, 70}, {220, 96}, W::kHot, 38), menu,
          "Yes_ExitButton_OnClick");
  menu.exit_Dialog = dialog;
}

// Takes its duration from the menu script's constant, so that the picture and the script work to
// the same time.
eng::SceneObject* AddLoadingPicture(eng::SceneObject& canvas) {
  return LoadingScreen::Build(canvas, MainMenuScript::kLoadingSeconds);
}

// Builds the whole scene, and the order matters: the sound manager, walker, menu script, canvas
// and loading picture come before the panels that store pointers to them. The dialogs follow the
// panels, so they are later siblings on the canvas and cover them.
void Build(eng::Scene& scene) {
  const FighterRoster& roster = FighterRoster::Shipped();
  ArenaBuilder::Build(scene);
  AddCamera(scene);
  Built built;
  built.sound = MenuSoundManager::Build(scene);
  built.walker = AddWalker(scene, roster);
  built.menu = scene.CreateObject("MainMenu")->AddComponent<MainMenuScript>();
  built.canvas = W::Canvas(scene, "UI", 0);
  // The loading picture is made first so the panels can hold it; it is
  // moved last below so that it covers them.
  built.loading = AddLoadingPicture(*built.canvas);

  MainMenuScript& menu = *built.menu;
  menu.mainMenu_UI = AddMainMenuPanel(*built.canvas, menu);
  LevelSelectionScript* levels = AddLevelSelection(*built.canvas, built);
  // The two panel scripts need the main menu to go back to it. It isn't part of the shared struct,
  // so it is handed over here.
  levels->mainMenu_UI = menu.mainMenu_UI;
  OneVSOne_UI* pick = AddOneVsOne(scene, *built.canvas, built, roster);
  pick->mainMenuUI = menu.mainMenu_UI;
  AddSettings(*built.canvas, menu);
  AddExitDialog(*built.canvas, menu);
  AddPrivacyPolicy(*built.canvas, menu);
  built.loading->transform().SetAsLastSibling();

  // The other direction: the menu script opens these panels, but they exist only after their
  // builders have run, so it gets them last.
  menu.levelSelection_UI = levels->gameObject();
  menu.oneVsOne_UI = pick->gameObject();
  menu.soundManager_Script = built.sound;
  menu.loading_image = built.loading;
  menu.brawnMainMenu = built.walker;
  menu.onevsone = pick;
}

}  // namespace

// Ties the scene's name to its builder; the name is the constant other code should use to ask for
// the scene.
void MainMenuScene::Register() {
  eng::SceneManager::Register(kName, Build);
}

}  // namespace game
