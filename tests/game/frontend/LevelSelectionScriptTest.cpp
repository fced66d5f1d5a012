/*
 * Drives the level selection panel through its buttons and checks which level is framed, unlocked,
 * paged to and finally started. Most tests preset the stored progress, open the menu straight on
 * the panel and then read the script's fields together with the pictures, arrows and strip
 * position on screen. GameConstants carries the chosen level and the return flag between scenes,
 * so tests set those values before the menu opens. Waits are chosen to fall just before or just
 * after the menu's timed steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontendFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/TempPath.h"
#include "game/frontend/LevelSelectionScript.h"
#include "game/frontend/MainMenuScript.h"
#include "game/state/GameConstants.h"

namespace game_testing {
namespace {

using game::GameConstants;
using nlohmann::json;

const glm::vec4 kGray{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kWhite{1.0f};

// The menu opened straight on level selection, as on the way back from the shop.
class LevelSelectionScriptTest : public FrontendFixture {
 protected:
  // The progress and the flag must be in place before the scene opens, since the menu reads them
  // as it starts. The levels pointer belongs to this scene and has to be looked up again after
  // another load.
  void OpenLevels(const json& progress) {
    Preset(progress);
    GameConstants::goingToLevelSelection = true;
    Open("MainMenu");
    levels = Find("LevelSelectionPanel")->GetComponent<game::LevelSelectionScript>();
  }
  // Compares against the script's own unlock sprite, so levels must be set first.
  bool Unlocked(int level) {
    return Find("LevelLock" + std::to_string(level))->GetComponent<eng::Image>()->sprite ==
           levels->unlock;
  }
  // Looks at levels 1 to 10 whatever the career's length; a further level has to be checked by
  // itself.
  int UnlockedCount() {
    int n = 0;
    for (int level = 1; level <= 10; ++level) n += Unlocked(level) ? 1 : 0;
    return n;
  }
  float StripX() { return Find("LevelStrip")->transform().localPosition().x; }
  glm::vec4 Tint(const std::string& name) { return Find(name)->GetComponent<eng::Image>()->color; }

  game::LevelSelectionScript* levels = nullptr;
};

TEST_F(LevelSelectionScriptTest, FirstRunUnlocksLevelOneOnlyAndLevelTwoIsLocked) {
  GameConstants::goingToLevelSelection = false;
  Open("MainMenu");
  Tap("PlayButton");
  // The loading picture stays for two seconds before the panel appears, so 2.1 is just past it.
  StepSeconds(2.1);
  levels = Find("LevelSelectionPanel")->GetComponent<game::LevelSelectionScript>();
  EXPECT_TRUE(GameConstants::isvideoplayed);
  EXPECT_EQ(UnlockedCount(), 1);
  EXPECT_TRUE(Unlocked(1));
  EXPECT_EQ(Tint("LevelPrevArrow"), kGray);
  Tap("LevelButton2");
  EXPECT_TRUE(Shown("LockedDialog"));
  // levelNo starts the program at 4, locked here: the frame stays on level 1.
  EXPECT_EQ(levels->currentLevelNumber, 1);
  Tap("LockedOkButton");
  EXPECT_FALSE(Shown("LockedDialog"));
}

struct UnlockCase {
  int unlocklevel;
  int unlockedPictures;
};

class UnlockTest : public LevelSelectionScriptTest,
                   public testing::WithParamInterface<UnlockCase> {};

// After the last level "unlocklevel" is 11: one more than there are pictures.
TEST_P(UnlockTest, LockPicturesFollowTheStoredLevel) {
  OpenLevels({{"initialvalue", 1}, {"unlocklevel", GetParam().unlocklevel}});
  EXPECT_EQ(levels->UnLockedLevelNumber, GetParam().unlocklevel);
  EXPECT_EQ(UnlockedCount(), GetParam().unlockedPictures);
}

// A stored 3 opens pictures 1 to 3, and a stored 0 opens none, not even the first.
INSTANTIATE_TEST_SUITE_P(Stored, UnlockTest,
                         testing::Values(UnlockCase{0, 0}, UnlockCase{1, 1}, UnlockCase{3, 3},
                                         UnlockCase{10, 10}, UnlockCase{11, 10}));

// The first two fields are the input, the last two the expected result. Pages count from 0 and
// hold three levels, so level 7 is on page (7 - 1) / 3 = 2.
struct ChosenCase {
  int levelNo;
  int unlocklevel;
  int chosen;
  int page;
};

class ChosenLevelTest : public LevelSelectionScriptTest,
                        public testing::WithParamInterface<ChosenCase> {
 protected:
  // Checks the parent and the position, because a frame moved to the right picture could still
  // keep an offset from its old place.
  bool Framed(int level) {
    eng::SceneObject* frame = Find("LevelHighlight");
    eng::SceneObject* picture = Find("LevelButton" + std::to_string(level));
    return frame->transform().parent() == &picture->transform() &&
           frame->GetComponent<eng::RectTransform>()->position() ==
               picture->GetComponent<eng::RectTransform>()->position();
  }
};

// What START plays is the level framed on its page, and that is always an
// unlocked one, whatever levelNo brings in.
TEST_P(ChosenLevelTest, StartWithoutAChoiceStartsTheFramedUnlockedLevel) {
  const ChosenCase& c = GetParam();
  GameConstants::levelNo = c.levelNo;
  OpenLevels({{"initialvalue", 1}, {"unlocklevel", c.unlocklevel}});
  EXPECT_EQ(levels->currentLevelNumber, c.chosen);
  EXPECT_TRUE(Framed(c.chosen));
  EXPECT_EQ(levels->ii, c.page);
  // A page is 900 wide and the strip moves left, so page 3 puts it at -2700.
  EXPECT_FLOAT_EQ(StripX(), -900.0f * static_cast<float>(c.page));
  EXPECT_EQ(Tint("LevelPrevArrow"), c.page == 0 ? kGray : kWhite);
  EXPECT_EQ(Tint("LevelNextArrow"), c.page == 3 ? kGray : kWhite);
  Tap("StartButton");
  EXPECT_EQ(GameConstants::levelNo, c.chosen);
  EXPECT_TRUE(GameConstants::goingToLevelSelection);
  EXPECT_TRUE(Shown("LoadingImage"));
  EXPECT_EQ(SavedFile()["unlocklevel"], c.unlocklevel);  // the start flushes the store
  // 1.9 seconds must still show the menu and 2.1 must have left it, which pins the wait to about
  // two seconds. The three extra frames let the scene change go through.
  StepSeconds(1.9);
  EXPECT_EQ(Scene(), "MainMenu");
  StepSeconds(0.2);
  Step(3);
  EXPECT_EQ(Scene(), "CarSelection");
}

// In these rows the chosen level is levelNo held down to unlocklevel and to 10, but not below 1.
// So 3 with 2 unlocked gives 2, 11 with 11 gives 10, and 0 with 0 gives 1.
INSTANTIATE_TEST_SUITE_P(LevelNo, ChosenLevelTest,
                         testing::Values(ChosenCase{0, 1, 1, 0},
                                         // A fresh install: levelNo 4, only level 1 open.
                                         ChosenCase{4, 1, 1, 0}, ChosenCase{4, 4, 4, 1},
                                         ChosenCase{3, 2, 2, 0}, ChosenCase{7, 10, 7, 2},
                                         // After the last level: 11 of both.
                                         ChosenCase{11, 11, 10, 3}, ChosenCase{11, 1, 1, 0},
                                         ChosenCase{0, 0, 1, 0}));

// Back from the shop the menu opens on level selection with the level that
// was started still framed, and START plays it again.
TEST_F(LevelSelectionScriptTest, BackFromTheShopKeepsTheStartedLevelFramed) {
  Preset({{"initialvalue", 1}, {"unlocklevel", 4}});
  GameConstants::levelNo = 0;
  Open("MainMenu");
  Tap("PlayButton");
  StepSeconds(2.1);
  Tap("LevelNextArrow");
  // Lets the strip finish its slide before the next press.
  StepSeconds(0.6);
  Tap("LevelButton4");
  Tap("StartButton");
  StepSeconds(2.1);
  Step(3);
  ASSERT_EQ(Scene(), "CarSelection");
  Tap("BackButton");
  StepSeconds(2.1);
  Step(3);
  ASSERT_EQ(Scene(), "MainMenu");
  // The menu was loaded anew, so the panel found before the shop is gone.
  levels = Find("LevelSelectionPanel")->GetComponent<game::LevelSelectionScript>();
  EXPECT_TRUE(Shown("LevelSelectionPanel"));
  EXPECT_EQ(Find("LevelHighlight")->transform().parent(), &Find("LevelButton4")->transform());
  // Level 4 is the first on page 1, one page width to the left.
  EXPECT_FLOAT_EQ(StripX(), -900.0f);
  Tap("StartButton");
  EXPECT_EQ(GameConstants::levelNo, 4);
}

TEST_F(LevelSelectionScriptTest, PressingAnUnlockedLevelChoosesItAndMovesTheFrame) {
  OpenLevels({{"initialvalue", 1}, {"unlocklevel", 3}});
  Tap("LevelButton3");
  EXPECT_EQ(levels->currentLevelNumber, 3);
  eng::SceneObject* frame = Find("LevelHighlight");
  EXPECT_EQ(frame->transform().parent(), &Find("LevelButton3")->transform());
  EXPECT_EQ(frame->GetComponent<eng::RectTransform>()->position(),
            Find("LevelButton3")->GetComponent<eng::RectTransform>()->position());
  Tap("StartButton");
  EXPECT_EQ(GameConstants::levelNo, 3);
}

// The second press comes one frame into the slide. It is heard, hence two clicks, but the page
// moves once, because readyToClick stays false until the slide is done.
TEST_F(LevelSelectionScriptTest, TwoQuickNextPressesMoveTheStripOnce) {
  OpenLevels({{"initialvalue", 1}});
  const int clicks = Clicks();
  Tap("LevelNextArrow");
  Step();
  Tap("LevelNextArrow");
  EXPECT_EQ(levels->ii, 1);
  EXPECT_FALSE(levels->readyToClick);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(StripX(), -900.0f);
  EXPECT_TRUE(levels->readyToClick);
  EXPECT_EQ(log.Count("making it click"), 1);
  EXPECT_EQ(Clicks() - clicks, 2);
  EXPECT_EQ(Tint("LevelPrevArrow"), kWhite);
}

// Walks the whole strip, pages 0 to 3 and back. A press past either end leaves the page and
// position alone and starts no slide, so readyToClick stays true at the left end.
TEST_F(LevelSelectionScriptTest, TheEndsOfTheStripOnlyTintTheOtherArrow) {
  OpenLevels({{"initialvalue", 1}});
  Tap("LevelPrevArrow");
  EXPECT_EQ(levels->ii, 0);
  EXPECT_TRUE(levels->readyToClick);
  EXPECT_EQ(Tint("LevelNextArrow"), kWhite);
  for (int page = 1; page <= 3; ++page) {
    Tap("LevelNextArrow");
    StepSeconds(0.6);
  }
  EXPECT_EQ(levels->ii, 3);
  EXPECT_FLOAT_EQ(StripX(), -2700.0f);
  EXPECT_EQ(Tint("LevelNextArrow"), kGray);
  Tap("LevelNextArrow");
  StepSeconds(0.6);
  EXPECT_EQ(levels->ii, 3);
  EXPECT_FLOAT_EQ(StripX(), -2700.0f);
  EXPECT_EQ(Tint("LevelNextArrow"), kGray);
  for (int page = 2; page >= 0; --page) {
    Tap("LevelPrevArrow");
    StepSeconds(0.6);
  }
  EXPECT_FLOAT_EQ(StripX(), 0.0f);
  EXPECT_EQ(Tint("LevelPrevArrow"), kGray);
  EXPECT_EQ(Tint("LevelNextArrow"), kWhite);
}

class BackTest : public LevelSelectionScriptTest, public testing::WithParamInterface<bool> {};

// The menu clip is put back on the source in both cases, but a Play event may appear only with
// sound on.
TEST_P(BackTest, BackRestartsTheMenuClipAfterASecond) {
  GameConstants::isGameSound = GetParam();
  OpenLevels({{"initialvalue", 1}});
  // Drops what the menu played on opening, so a CrowdCheer found later comes from the Back button.
  audio->trace()->Clear();
  Tap("LevelBackButton");
  EXPECT_TRUE(Shown("LoadingImage"));
  StepSeconds(1.05);
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(Shown("LevelSelectionPanel"));
  EXPECT_FALSE(Shown("LoadingImage"));
  auto* source = Find("Sound Manger")->GetComponent<eng::AudioSource>();
  EXPECT_EQ(source->clip->name(), "CrowdCheer");
  bool heard = false;
  for (const auto& e : traceOf("Sound Manger")) {
    heard = heard || (e.clip == "CrowdCheer" && e.kind == eng::AudioEventKind::Play);
  }
  EXPECT_EQ(heard, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sound, BackTest, testing::Bool());

TEST_F(LevelSelectionScriptTest, UnlockAllOpensTenLevelsAndSetsRemoveAdds) {
  OpenLevels({{"initialvalue", 1}, {"unlocklevel", 1}});
  // Set after the menu has opened, because its start copies the stored "removeadds" into this
  // static.
  game::MainMenuScript::removeaddsStatus = 0;
  const int clicks = Clicks();
  Tap("UnlockAllLevelsButton");
  EXPECT_EQ(UnlockedCount(), 10);
  EXPECT_EQ(eng::Prefs::GetInt("unlocklevel"), 10);
  EXPECT_EQ(eng::Prefs::GetInt("removeadds"), 1);
  EXPECT_EQ(game::MainMenuScript::removeaddsStatus, 1);
  EXPECT_EQ(log.Count("UnlockAllLevels"), 1);
  // Gives a click sound a frame to reach the trace before checking that this button made none.
  Step();
  EXPECT_EQ(Clicks(), clicks);
  Tap("LevelButton7");
  EXPECT_EQ(levels->currentLevelNumber, 7);
  EXPECT_FALSE(Shown("LockedDialog"));
}

// The career is the waves file's list: an eleventh level there is an
// eleventh picture to pick, and unlocking all opens it too.
TEST_F(LevelSelectionScriptTest, ALevelAddedToTheWavesFileIsOneMoreToPick) {
  const std::filesystem::path data = testing_support::TempPath("eleven-levels-data");
  // The recursive copy does not overwrite, so a leftover directory would make it fail.
  std::filesystem::remove_all(data);
  std::filesystem::copy(TURNBUCKLE_DATA_DIR, data, std::filesystem::copy_options::recursive);
  json waves = json::parse(std::ifstream(data / "waves.json"));
  // Repeating the last level gives an eleventh entry that is as valid as the tenth.
  waves["levels"].push_back(waves["levels"].back());
  std::ofstream(data / "waves.json") << waves.dump();
  // Must come before the menu opens, since the pictures are built from the waves file of the
  // current data directory.
  eng::Resources::SetDataDirectory(data);
  OpenLevels({{"initialvalue", 1}, {"unlocklevel", 1}});
  EXPECT_EQ(levels->level_Images.size(), 11u);
  EXPECT_NE(Find("LevelButton11"), nullptr);
  EXPECT_EQ(Find("LevelButton12"), nullptr);
  Tap("UnlockAllLevelsButton");
  EXPECT_EQ(eng::Prefs::GetInt("unlocklevel"), 11);
  EXPECT_TRUE(Unlocked(11));
  // Three presses lead from page 0 to page 3, where level 11 belongs: (11 - 1) / 3 = 3.
  for (int page = 0; page < 3; ++page) {
    Tap("LevelNextArrow");
    StepSeconds(0.6);
  }
  EXPECT_EQ(levels->ii, 3) << "the eleventh shares the last page with the tenth";
  EXPECT_EQ(Tint("LevelNextArrow"), kGray);
  Tap("LevelButton11");
  EXPECT_EQ(levels->currentLevelNumber, 11);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace game_testing
