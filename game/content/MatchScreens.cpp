/*
 * Builds the screens of a career match and hands each to the component that will show, hide or
 * fill it. Build first points the Gameplayscript at the HUD and the sounds, then puts a
 * Gameoverscript on the same object, because the later helpers write dialogs, pictures and
 * references into one or both. Buttons hold no logic here: each is bound by handler name to one of
 * those scripts or to RingReturn. The helpers rely on MenuWidgets naming a dialog's parts after
 * the dialog, and on the controller's timer being set before Build runs.
 */
#include "game/content/MatchScreens.h"

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/content/CareerLevels.h"
#include "game/content/LevelCompleteScreen.h"
#include "game/content/MatchPictures.h"
#include "game/content/RankBadgeArt.h"
#include "game/content/MenuWidgets.h"
#include "game/content/SponsorCard.h"
#include "game/content/TouchControlsScreen.h"
#include "game/match/Countdown.h"
#include "game/match/Gameoverscript.h"
#include "game/match/OfflineRewardedAds.h"
#include "game/match/RingReturn.h"

namespace game {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Two of these side by side at x = -150 and 150, as in the dialogs below, leave a gap of 300 - 260
// = 40 between them.
constexpr glm::vec2 kDialogButton{260.0f, 96.0f};
// Both the clip's length and the base of its last two keys, so the shrink at the end moves with
// it. It has to stay above 0.38 or those keys would fall before the one at 0.18.
constexpr float kBannerSeconds = 1.0f;
constexpr glm::vec2 kBannerAt{0.0f, -135.0f};  // over the front ropes, below the feet
constexpr glm::vec2 kBannerSize{520.0f, 120.0f};
constexpr float kBannerFontSize = 104.0f;

// The panel in the middle of a dialog, where its content goes.
eng::SceneObject* BoxOf(eng::SceneObject& dialog) {
  // The lookup goes by name, "PauseDialog" giving "PauseDialogBox", so the dialog has to come from
  // MenuWidgets::Dialog and still carry the name it was made with.
  return dialog.transform().Find(dialog.name + "Box")->gameObject();
}

// One framed picture per career level; the controller shows the level's own.
void AddObjectivePictures(eng::SceneObject& box, Gameplayscript& control) {
  const int levels = CareerLevels::Count();
  for (int i = 1; i <= levels; ++i) {
    eng::SceneObject* picture = MenuWidgets::Object("ObjectivePicture" + std::to_string(i), box,
                                                    {0.5f, 1}, {0, -150}, {420, 110});
    // The plate's colour runs from quiet to hot with the level: of 10 levels, level 5 gets an even
    // mix and level 10 the full hot colour. Without the cast the division would be a whole-number
    // one, 0 for each level but the last.
    MenuWidgets::Fill(*picture, glm::mix(MenuWidgets::kQuiet, MenuWidgets::kHot, i / static_cast<float>(levels)), false);
    MenuWidgets::Label("ObjectivePictureLabel", *picture, "LEVEL " + std::to_string(i), 48, kCentre,
                       {0, 0}, {420, 110});
    picture->SetActive(false);
    // Appended in level order, so level 3 sits at index 2; whoever reads the list has to subtract
    // one from the level.
    control.levelsobjective.emplace_back(picture);
  }
}

// Shown from the start over the fight; its OK button brings the banner in.
void AddObjective(eng::SceneObject& canvas, Gameplayscript& control) {
  eng::SceneObject* dialog =
      MenuWidgets::Dialog(MatchScreens::kObjectiveDialog, canvas, "OBJECTIVE", "", {760, 520});
  eng::SceneObject* box = BoxOf(*dialog);
  AddObjectivePictures(*box, control);
  // The dialog is made with an empty message; its Text is fetched by name here so that the
  // controller can write the level's objective into it later.
  control.objective_Text = box->transform()
                               .Find(std::string(MatchScreens::kObjectiveDialog) + "Message")
                               ->gameObject()
                               ->GetComponent<eng::Text>();
  eng::SceneObject* ok = MenuWidgets::Button(MatchScreens::kObjectiveOkButton, *box, "OK",
                                             {0.5f, 0}, {0, 80}, kDialogButton);
  MenuWidgets::Bind(*ok, control, "OkObjectiveButton_OnClick");
  dialog->SetActive(true);
  control.objective_UI = dialog;
}

// Does not take pointers: the fight goes on under it. It sits below the
// fighters' feet, drawn at nothing until its clip pops it up, and is gone
// again within a second, so the first exchange is never played behind it.
void AddBanner(eng::SceneObject& canvas, Gameplayscript& control) {
  eng::SceneObject* banner = MenuWidgets::Object(MatchScreens::kFightBanner, canvas, kCentre,
                                                 kBannerAt, kBannerSize);
  // A dark copy just below the letters keeps them legible over the lit mat.
  MenuWidgets::Label("FightBannerShadow", *banner, "FIGHT!", kBannerFontSize, kCentre, {5, -6},
                     kBannerSize, eng::TextAnchor::MiddleCenter, {0.0f, 0.0f, 0.0f, 0.75f})
      ->raycastTarget = false;
  MenuWidgets::Label("FightBannerText", *banner, "FIGHT!", kBannerFontSize, kCentre, {0, 0},
                     kBannerSize, eng::TextAnchor::MiddleCenter, MenuWidgets::kAccent)
      ->raycastTarget = false;
  // Scale over time: from 0.4 up to 1.12 at 0.1 s, back to 1 at 0.18 s, held until 0.8 s, then
  // down to 0 at 1 s. Ending on 0 leaves nothing drawn even if the object stays active.
  eng::AnimationCurve pop;
  // The first entry spells out std::pair because the list's element type is deduced from it; the
  // bare braces after it give the compiler nothing to deduce from.
  for (auto [t, scale] : {std::pair{0.0f, 0.4f},
                          {0.1f, 1.12f},
                          {0.18f, 1.0f},
                          {kBannerSeconds - 0.2f, 1.0f},
                          {kBannerSeconds, 0.0f}}) {
    pop.AddKey(t, scale);
  }
  auto clip = std::make_shared<eng::AnimationClip>(Gameplayscript::kBannerClip, kBannerSeconds);
  // Width and height share one curve, so the letters keep their proportions. Depth is not
  // animated, which is why the starting scale below keeps z at 1.
  clip->Curve("", "localScale.x", pop).Curve("", "localScale.y", pop);
  auto* animation = banner->AddComponent<eng::Animation>();
  animation->AddClip(clip);
  animation->playAutomatically = false;
  banner->transform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
  banner->SetActive(false);
  control.fight = banner;
}

// Adds a button to a dialog's box, y units from its centre, and binds its click to the named
// method of the controller. The name is plain text, so a renamed handler has to be changed in the
// calls too.
eng::SceneObject* DialogButton(eng::SceneObject& box, const char* name, const char* caption,
                               float y, Gameplayscript& control, const char* handler) {
  eng::SceneObject* b = MenuWidgets::Button(name, box, caption, kCentre, {0, y}, kDialogButton);
  MenuWidgets::Bind(*b, control, handler);
  return b;
}

void AddPause(eng::SceneObject& hud, eng::SceneObject& canvas, Gameplayscript& control) {
  // The button is a child of the HUD while the dialog goes on the canvas, so hiding the HUD does
  // not take the pause dialog with it.
  eng::SceneObject* pause = MenuWidgets::Button(MatchScreens::kPauseButton, hud, "II", {1, 1},
                                                {-60, -120}, {90, 90}, MenuWidgets::kQuiet, 40);
  MenuWidgets::Bind(*pause, control, "PauseButton_OnClick");
  control.pausebtn = pause;
  eng::SceneObject* dialog =
      MenuWidgets::Dialog(MatchScreens::kPauseDialog, canvas, "PAUSED", "", {560, 520});
  eng::SceneObject* box = BoxOf(*dialog);
  // The three rows are 110 apart and 96 high, which leaves 14 between them. The lowest ends at
  // -160 - 48 = -208, inside the box's lower edge at -260.
  DialogButton(*box, MatchScreens::kResumeButton, "RESUME", 60, control, "ResumeButton_OnClick");
  DialogButton(*box, MatchScreens::kPauseRestartButton, "RESTART", -50, control,
               "RestartButton_OnClick");
  DialogButton(*box, MatchScreens::kPauseMenuButton, "MAIN MENU", -160, control,
               "MainMenuButton_OnClick");
  control.pauseDialog_UI = dialog;
}

// Beside the rank's title on the level-complete screen: the level's badge.
void AddRankPictures(eng::SceneObject& screen, Gameplayscript& control, Gameoverscript& results) {
  eng::SceneObject* picture =
      MenuWidgets::Object(MatchScreens::kRankPicture, screen, kCentre, {-310, 0}, {150, 150});
  results.GameCompleteRank = MenuWidgets::Fill(*picture, glm::vec4(1.0f), false);
  auto* art = picture->AddComponent<RankBadgeArt>();
  // The script and RankBadgeArt hold the same Image, so whatever picture the results put there is
  // the one RankBadgeArt works on.
  art->image = results.GameCompleteRank;
  const int levels = CareerLevels::Count();
  art->levels = levels;
  for (int level = 1; level <= levels; ++level) {
    results.rankimages.push_back(MatchPictures::RankBadge(level, levels));
  }
  // Assigned after the loop because the list has to be complete by then: level 1 is at index 0,
  // and both scripts number the badges alike.
  control.rankimages = results.rankimages;
}

// Over the level-complete screen, on the wins the prompt's cycle picks.
void AddRateUs(eng::SceneObject& canvas, Gameoverscript& results) {
  eng::SceneObject* dialog =
      MenuWidgets::Dialog(MatchScreens::kRateUsDialog, canvas, "RATE US",
                          "Enjoying the fights? Tell the others!", {640, 480});
  eng::SceneObject* box = BoxOf(*dialog);
  eng::SceneObject* rate = MenuWidgets::Button(MatchScreens::kRateUsButton, *box, "RATE", kCentre,
                                               {-150, -130}, kDialogButton, MenuWidgets::kHot);
  // The rate-us handlers live on the Gameoverscript, not on the controller, so this dialog needs
  // only the results object.
  MenuWidgets::Bind(*rate, results, "RateUs_Yes");
  eng::SceneObject* later = MenuWidgets::Button(MatchScreens::kRateLaterButton, *box, "LATER",
                                                kCentre, {150, -130}, kDialogButton);
  MenuWidgets::Bind(*later, results, "RateUs_No");
  results.rateUs_Dialog = dialog;
}

// Offered to a player who falls out of the ring: yes plays a video and puts
// them back in with the countdown started over, no fails the level.
void AddRevive(eng::SceneObject& canvas, Gameplayscript& control, Gameoverscript& results) {
  eng::SceneObject* dialog =
      MenuWidgets::Dialog(MatchScreens::kReviveDialog, canvas, "OUT OF THE RING",
                          "Watch a short video and climb back in?", {680, 480});
  eng::SceneObject* box = BoxOf(*dialog);
  // RingReturn sits on the controller's own object and is created before the buttons, since both
  // of them bind to it.
  auto* ringReturn = control.gameObject()->AddComponent<RingReturn>();
  ringReturn->gameOverScript = &results;
  // Taken once, here: the controller's timer has to be assigned before Build, as a later change to
  // that field would not reach RingReturn.
  ringReturn->timer = control.timer;
  eng::SceneObject* yes =
      MenuWidgets::Button(MatchScreens::kReviveYesButton, *box, "FIGHT ON", kCentre, {-150, -130},
                          kDialogButton, MenuWidgets::kHot);
  // Each answer is bound twice: the Gameoverscript gets its Revive handler and RingReturn does its
  // own part of the work. Dropping either binding leaves the answer half carried out.
  MenuWidgets::Bind(*yes, results, "Revive_Yes");
  MenuWidgets::Bind(*yes, *ringReturn, "WatchVideo");
  eng::SceneObject* no = MenuWidgets::Button(MatchScreens::kReviveNoButton, *box, "GIVE UP",
                                             kCentre, {150, -130}, kDialogButton);
  MenuWidgets::Bind(*no, results, "Revive_No");
  MenuWidgets::Bind(*no, *ringReturn, "ShowLevelFailed");
  results.revive_Dialog = dialog;
}

// The offer of health for a video, made once a match when the player is low.
void AddRewardedVideo(eng::SceneObject& canvas, Gameplayscript& control) {
  // The number comes from the same constant the controller publishes as kRewardHp, so the text
  // follows when that value is changed.
  const std::string offer = "Watch a short video and fight on with " +
                            std::to_string(Gameplayscript::kRewardHp) + " health";
  eng::SceneObject* dialog =
      MenuWidgets::Dialog(MatchScreens::kVideoDialog, canvas, "NEED A HAND?", offer, {700, 480});
  eng::SceneObject* box = BoxOf(*dialog);
  eng::SceneObject* yes = MenuWidgets::Button(MatchScreens::kVideoYesButton, *box, "WATCH", kCentre,
                                              {-150, -130}, kDialogButton, MenuWidgets::kHot);
  // The handler names match those of the revive dialog, but the target here is the controller
  // rather than the Gameoverscript. Swapping the targets would still compile.
  MenuWidgets::Bind(*yes, control, "Revive_Yes");
  eng::SceneObject* no = MenuWidgets::Button(MatchScreens::kVideoNoButton, *box, "NO THANKS",
                                             kCentre, {150, -130}, kDialogButton);
  MenuWidgets::Bind(*no, control, "Revive_No");
  control.RewardedvideoDialogue = dialog;
}

// A full-canvas cover that takes pointers, so nothing beneath it can be pressed while it is up.
eng::SceneObject* AddLoading(eng::SceneObject& canvas) {
  eng::SceneObject* cover = MenuWidgets::Stretch(MatchScreens::kLoading, canvas);
  MenuWidgets::Fill(*cover, {0.02f, 0.02f, 0.04f, 1}, true);
  MenuWidgets::Label("LoadingText", *cover, "LOADING...", 56, kCentre, {0, 0}, {600, 90});
  return cover;  // the controller hides it when it wakes
}

}  // namespace

// The canvas, HUD and manager in ui have to exist already, since all three are dereferenced. The
// sounds pointer is only stored and passed on.
void MatchScreens::Build(eng::Scene& scene, const ArenaSceneParts::Ui& ui, Gameplayscript& control,
                         SoundManagerScript* sounds) {
  eng::SceneObject& canvas = *ui.canvas;
  control.ui = ui.hud;
  control.soundManager_Script = sounds;
  // The touch controls are optional: without an object of that name on the canvas, UserCanvas
  // keeps the value it had. They have to be built before this call to be found.
  if (eng::Transform* controls = canvas.transform().Find(TouchControlsScreen::kName)) {
    control.UserCanvas = controls->gameObject();
  }
  AddBanner(canvas, control);
  AddPause(*ui.hud, canvas, control);

  // Created before the result, rate-us and revive helpers, all of which take it by reference and
  // fill in its fields.
  auto* results = control.gameObject()->AddComponent<Gameoverscript>();
  results->gamePlayScript = &control;
  results->soundManager_Script = control.soundManager_Script;
  eng::SceneObject* complete = LevelCompleteScreen::Build(scene, canvas, *ui.manager, *results);
  AddRankPictures(*complete, control, *results);
  // The failed result is added to the existing screen named "GameOver" rather than to a new one.
  // If the manager lists no such screen, the loop adds nothing.
  for (const UI_Screen& screen : ui.manager->UIMenus) {
    if (screen.UI_Name == "GameOver") {
      LevelCompleteScreen::AddFailedResult(scene, *screen.UI_Gameobject, *results);
    }
  }
  control.gameOverScript = results;

  AddObjective(canvas, control);
  AddRateUs(canvas, *results);
  AddRevive(canvas, control, *results);
  AddRewardedVideo(canvas, control);
  OfflineRewardedAds* ads = SponsorCard::Build(canvas);
  // The ads report to the object rather than to one script, and that object carries the
  // controller, the Gameoverscript and RingReturn.
  ads->rewardReceiver = control.gameObject();
  eng::SceneObject* loading = AddLoading(canvas);
  // Both scripts share the one cover, so either can bring it up and there is no second copy to
  // keep in step.
  control.loadingimages = loading;
  results->loading_Image = loading;
}

}  // namespace game
