#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "FrontendRun.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/content/FighterPortraits.h"
#include "game/enemies/EnemyActions.h"
#include "game/match/Gameoverscript.h"
#include "game/presentation/PortraitSitter.h"
#include "game/state/GameConstants.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// Pixels of the picture within a colour distance of a colour, in a box.
int Count(const stbi_uc* rgba, int width, int x0, int y0, int x1, int y1, glm::vec3 colour,
          float tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const stbi_uc* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
      const glm::vec3 c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
      if (glm::length(c - colour) <= tolerance) ++n;
    }
  }
  return n;
}

// A box given in the pixels of the 1280x720 reference, pinned to a point of
// the window (0..1, from the top left) as the widget inside it is: on another
// window it moves with that point and scales with the canvas.
struct Region {
  const char* what;
  int x0, y0, x1, y1;
  glm::vec3 colour;
  int atLeast;  // pixels at the reference size; -1: none at all
  glm::vec2 pin{0.5f, 0.5f};
};

struct Window {
  const char* suffix;  // of the kept picture's name
  int width, height;
};

struct Shot {
  const char* name;
  const char* scene;
  const char* script;
  double at;
  std::vector<Region> regions;
  int levelNo = 0;  // a career fight's level for the "Game" scene
  int cash = 0;     // in place of the mid-career cash, when not 0
  // Checks of the layout as it stands when the picture is taken.
  void (*layout)(const Window&) = nullptr;
};


// The reference, a 20:9 phone at its full size and a small 20:9 one.
const Window kWindows[] = {{"", 1280, 720}, {"-2400x1080", 2400, 1080}, {"-915x412", 915, 412}};

struct Placed {
  int x0, y0, x1, y1, atLeast;
};

Placed Place(const Region& r, const Window& w) {
  const float s = std::min(w.width / 1280.0f, w.height / 720.0f);
  const glm::vec2 pin = r.pin * glm::vec2(w.width, w.height);
  const glm::vec2 refPin = r.pin * glm::vec2(1280, 720);
  const glm::vec2 a = pin + (glm::vec2(r.x0, r.y0) - refPin) * s;
  const glm::vec2 b = pin + (glm::vec2(r.x1, r.y1) - refPin) * s;
  return {std::max(0, static_cast<int>(a.x)), std::max(0, static_cast<int>(a.y)),
          std::min(w.width, static_cast<int>(b.x)), std::min(w.height, static_cast<int>(b.y)),
          static_cast<int>(r.atLeast * s * s)};
}

// A career two levels in, with the cash it earned.
const nlohmann::json kMidCareer = {
    {"xplevel", 500},    {"cash", 2500},    {"unlocklevel", 3}, {"steeringmode", "wheel"},
    {"initialvalue", 1}, {"removeadds", 0}, {"car0", 1}};

const glm::vec3 kHot{0.86f, 0.16f, 0.12f};
const glm::vec3 kAccent{1.0f, 0.62f, 0.08f};
const glm::vec3 kQuiet{0.22f, 0.25f, 0.34f};
const glm::vec3 kDark{0.02f, 0.02f, 0.04f};
const glm::vec3 kPanelTop{0.11f, 0.12f, 0.19f};  // a panel's body under its rim
const glm::vec3 kMat{0.78f, 0.81f, 0.85f};      // a level card's lit ring
const glm::vec3 kBronze{0.80f, 0.50f, 0.24f};    // the rank badge of levels 1 to 3
const glm::vec3 kInk{0.09f, 0.08f, 0.12f};       // the badge's chevrons
// Portraits drawn from the bodies: Rex Ryder's lit skin, Blue Comet's hood,
// and the HUD's plate in Rex's red.
const glm::vec3 kRexFace{0.95f, 0.69f, 0.53f};
const glm::vec3 kCometHood{0.13f, 0.38f, 1.0f};
const glm::vec3 kRexPlate{0.40f, 0.04f, 0.04f};
const glm::vec3 kTitleBand{0.55f, 0.07f, 0.06f};  // the splash's red band
const glm::vec3 kSwitchOn{0.15f, 0.70f, 0.30f};   // a switch that is on


eng::Rect ScreenRectOf(const std::string& name) {
  eng::SceneObject* o = eng::SceneObject::Find(name);
  auto* rect = o ? o->GetComponent<eng::RectTransform>() : nullptr;
  return rect ? rect->screenRect() : eng::Rect{};
}

// A row of buttons named <prefix>1.. stands as far from the left edge as from the right.
void ExpectRowCentred(const std::string& prefix, int count, const Window& w) {
  const eng::Rect first = ScreenRectOf(prefix + "1");
  const eng::Rect last = ScreenRectOf(prefix + std::to_string(count));
  ASSERT_FALSE(first.empty()) << prefix;
  EXPECT_NEAR(first.min.x, w.width - last.max.x, 2.0f) << prefix << "'s row is pushed to one side";
}

// The nickname under the name plate keeps off the face of the fighter on show.
void ShopLayout(const Window& w) {
  ExpectRowCentred("CharacterButton", 4, w);
  eng::SceneObject* fighter = eng::SceneObject::Find("ShopFighter2");
  ASSERT_TRUE(fighter && fighter->activeSelf());
  const eng::Transform* head = fighter->GetComponent<eng::Skeleton>()->joint(eng::Skeleton::kHead);
  auto* nickname = eng::SceneObject::Find("FighterNickname")->GetComponent<eng::RectTransform>();
  for (float up : {0.0f, 0.12f, 0.24f}) {
    const glm::vec3 p = eng::Camera::main()->WorldToScreenPoint(head->position() + glm::vec3(0, up, 0));
    EXPECT_FALSE(nickname->RectangleContainsScreenPoint({p.x, p.y}))
        << "the nickname covers the head at " << p.x << ", " << p.y;
  }
  // On a screen wider than 16:9 what is pinned to the sides moves in, clear of
  // a cut-out, by up to 48 canvas units; at 16:9 it stays as drawn.
  const float scale = std::min(w.width / 1280.0f, w.height / 720.0f);
  const float inset = std::min(48.0f * scale, std::max(0.0f, (w.width - w.height * 16.0f / 9.0f) / 2));
  EXPECT_NEAR(ScreenRectOf("BackButton").min.x, 30.0f * scale + inset, 2.0f);
  EXPECT_NEAR(w.width - ScreenRectOf("BuyButton").max.x, 30.0f * scale + inset, 2.0f);
  // The buy button's words and price in one face.
  auto* word = eng::SceneObject::Find("BuyButtonWord")->GetComponent<eng::Text>();
  auto* price = eng::SceneObject::Find("BuyButtonLabel")->GetComponent<eng::Text>();
  EXPECT_EQ(word->font, price->font);
}

void PickLayout(const Window& w) {
  ExpectRowCentred("FighterButton", 4, w);
}

void MainMenuLayout(const Window& w) {
  const eng::Rect settings = ScreenRectOf("SettingsButton");
  const eng::Rect privacy = ScreenRectOf("PrivacyPolicyButton");
  EXPECT_NEAR(settings.min.x, w.width - privacy.max.x, 2.0f) << "the bottom row is pushed aside";
}

// Beside the opponent's bar, while it shows, the face of the one it names.
void OpponentFaceLayout(const Window& w) {
  const std::string named = eng::SceneObject::Find("EnemyName")->GetComponent<eng::Text>()->text;
  if (named.empty()) {
    // Which blow lands when differs a little with the window; the reference must show it.
    EXPECT_NE(w.width, 1280) << "no opponent's bar at the reference size";
    return;
  }
  const game::PortraitSitter* sitter = nullptr;
  for (auto* enemy : eng::FindObjectsOfType<game::EnemyActions>()) {
    if (enemy->enemyName == named) sitter = enemy->gameObject()->GetComponent<game::PortraitSitter>();
  }
  ASSERT_NE(sitter, nullptr) << named;
  const eng::Sprite& face =
      eng::SceneObject::Find("EnemyPortraitFace")->GetComponent<eng::Image>()->sprite;
  EXPECT_EQ(face, *game::FighterPortraits::Of(sitter->look)) << named;
  EXPECT_NE(face, game::FighterPortraits::StandIn());
}

// The fight under way, the player closing in and punching.
const std::string kTradingBlows = "at 0.2 tap ObjectiveOkButton\n" + FightScript(1.0, 16.0);

// "win" ends a career fight as beating its last wave does.
class FrontendShotTest : public FrontendRun, public testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    eng::ScriptCommandTable::Game().Register(
        "win", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) {
          auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
          waves->DisableAllEnemies();
          waves->StartRoutine("LevelComplete", waves->LevelComplete());
        });
    // "lose" ends it as the player's fall does once the revive offer is turned down.
    eng::ScriptCommandTable::Game().Register(
        "lose", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) {
          eng::FindObjectOfType<game::Gameoverscript>()->LevelFailed();
        });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("win");
    eng::ScriptCommandTable::Game().Unregister("lose");
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }
};

// Drawn in the window (offscreen), at set times so every machine draws the same frame.
TEST_P(FrontendShotTest, TheScreenShowsWhatAPlayerNeeds) {
  const Shot& shot = GetParam();
  for (const Window& w : kWindows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    nlohmann::json saved = kMidCareer;
    if (shot.cash) saved["cash"] = shot.cash;
    Preset(saved);
    if (shot.levelNo) {
      game::GameConstants::ResetAllStatic2();
      game::EnemyManager::enemyList.clear();
      game::GameConstants::mode = 0;
      game::GameConstants::levelNo = shot.levelNo;
      game::GameConstants::carNo = 1;
    }
    const std::string name = std::string(shot.name) + w.suffix;
    const fs::path file =
        fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name + ".png");
    eng::HostOptions o = Headless(shot.script);
    o.headless = false;
    o.firstScene = shot.scene;
    o.screenshotFile = file.string();
    o.screenshotAt = shot.at;
    o.windowWidth = w.width;
    o.windowHeight = w.height;
    ASSERT_EQ(Run(o), 0);
    if (shot.layout) shot.layout(w);
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(width, w.width);
    EXPECT_EQ(height, w.height);
    for (const Region& r : shot.regions) {
      const Placed p = Place(r, w);
      const int n = Count(rgba, width, p.x0, p.y0, p.x1, p.y1, r.colour, 0.08f);
      if (r.atLeast < 0) {
        EXPECT_EQ(n, 0) << r.what;
      } else {
        EXPECT_GE(n, p.atLeast) << r.what;
      }
    }
    stbi_image_free(rgba);
    if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
      fs::copy_file(file, fs::path(keep) / (name + ".png"), fs::copy_options::overwrite_existing);
    }
    fs::remove(file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FrontendShotTest,
    testing::Values(Shot{"main-menu",
                         "MainMenu",
                         "",
                         1.0,
                         {{"the PLAY button", 110, 198, 505, 250, kHot, 15000, {0, 0.5f}},
                          {"the ONE VS ONE button", 110, 330, 505, 372, kAccent, 12000, {0, 0.5f}},
                          {"the bottom row", 90, 602, 1190, 640, kQuiet, 20000, {0.5f, 1}}},
                         0,
                         0,
                         MainMenuLayout},
                    Shot{"level-selection",
                         "MainMenu",
                         "at 0.5 tap PlayButton\nat 2.8 tap LevelButton1\n",
                         3.0,
                         {{"the highlight frame's top edge", 205, 172, 475, 180, kAccent, 1500},
                          {"the START button", 700, 600, 980, 640, kHot, 9000, {0.5f, 1}},
                          // Each card its own drawn night: the lit ring, the reward.
                          {"level 1's ring", 290, 415, 390, 440, kMat, 800},
                          {"level 3's ring", 890, 415, 990, 440, kMat, 800},
                          {"level 1's reward", 220, 450, 300, 485, kAccent, 150},
                          {"level 3's reward", 820, 450, 910, 485, kAccent, 150}}},
                    // Past the unlocked levels: the cards keep their art, reward and lock.
                    Shot{"level-selection-locked",
                         "MainMenu",
                         "at 0.5 tap PlayButton\nat 2.8 tap LevelNextArrow\n",
                         4.0,
                         {{"level 5's ring", 590, 415, 690, 440, kMat, 800},
                          {"level 5's reward", 520, 450, 610, 485, kAccent, 150},
                          {"level 5's closed padlock", 700, 425, 750, 480, {1, 1, 1}, 900}}},
                    Shot{"shop",
                         "CarSelection",
                         "at 0.5 tap NextArrow\n",
                         1.0,
                         {{"the title", 30, 20, 630, 100, kPanelTop, 20000, {0, 0}},
                          {"the BUY button", 940, 605, 1240, 650, kHot, 6000, {1, 1}},
                          {"the level plate's accent bar", 215, 129, 445, 134, kAccent, 400, {0.5f, 0}},
                          {"the fighter's name plate", 495, 129, 785, 134, kAccent, 400, {0.5f, 0}},
                          {"the fighter's name", 490, 128, 790, 178, kAccent, 1200, {0.5f, 0}},
                          // The one looked at is lit in the row; the others are not.
                          {"Blue Comet's button, lit", 430, 495, 620, 560, kAccent, 5000, {0.5f, 1}},
                          {"Rex Ryder's button, quiet", 200, 495, 390, 560, kAccent, -1, {0.5f, 1}},
                          {"the stat bars' fills", 850, 230, 1200, 440, kAccent, 4000, {1, 0.5f}},
                          {"the price tag", 600, 430, 740, 480, kAccent, 600},
                          {"the padlock on the tag", 562, 440, 598, 470, {1, 1, 1}, 200},
                          {"the spotlight's pool on the turntable", 340, 455, 560, 472,
                           {1, 1, 0.98f}, 1500},
                          // Each button carries its fighter's face, drawn from its body.
                          {"Rex Ryder's face on its button", 140, 490, 225, 570, kRexFace, 350,
                           {0.5f, 1}},
                          {"no face over Rex Ryder's name", 230, 490, 376, 570, kRexFace, -1,
                           {0.5f, 1}},
                          {"Blue Comet's hood on its button", 396, 490, 480, 570, kCometHood, 100,
                           {0.5f, 1}}},
                         0,
                         0,
                         ShopLayout},
                    // The fighter owned from the start: no lock, OWNED, PLAY.
                    Shot{"shop-owned",
                         "CarSelection",
                         "",
                         1.0,
                         {{"Rex Ryder's button, lit", 200, 495, 390, 560, kAccent, 5000, {0.5f, 1}},
                          {"the PLAY button", 940, 605, 1240, 650, kHot, 6000, {1, 1}},
                          {"no padlock on the tag", 562, 440, 598, 470, {1, 1, 1}, -1}}},
                    // The title card the program opens on, before it hands over to the menu.
                    Shot{"splash",
                         "Splash",
                         "",
                         1.0,
                         {{"the red band", 60, 240, 300, 420, kTitleBand, 30000},
                          {"the band's upper rule", 200, 219, 1080, 229, kAccent, 6000},
                          {"the title", 300, 250, 980, 420, {1, 1, 1}, 8000},
                          {"the tagline", 240, 508, 1040, 552, kAccent, 2500}}},
                    // The menu's settings panel: its title, both sound switches on, OK and CONTROLS.
                    Shot{"settings",
                         "MainMenu",
                         "at 0.5 tap SettingsButton\n",
                         1.5,
                         {{"the panel's body", 350, 225, 930, 255, kPanelTop, 12000},
                          {"the title", 440, 160, 840, 220, kAccent, 1500},
                          {"the music switch, on", 690, 265, 870, 335, kSwitchOn, 8000},
                          {"the sound switch, on", 690, 375, 870, 445, kSwitchOn, 8000},
                          {"the OK button", 380, 490, 600, 560, kAccent, 9000},
                          {"the CONTROLS button", 670, 490, 910, 560, kQuiet, 9000}}},
                    // The fight's pause dialog over a career fight, paused while the
                    // fight is still fading in: the held fade stays under the dialog.
                    Shot{"pause",
                         "Game",
                         "at 0.2 tap ObjectiveOkButton\nat 1.0 tap PauseButton\n",
                         2.0,
                         {{"the panel's body", 400, 200, 880, 245, kPanelTop, 15000},
                          {"the title", 480, 130, 800, 190, kAccent, 1500},
                          {"the RESUME button", 520, 262, 760, 338, kAccent, 9000},
                          {"the RESTART button", 520, 372, 760, 448, kAccent, 9000},
                          {"the MAIN MENU button", 520, 482, 760, 558, kAccent, 9000}},
                         1},
                    Shot{"privacy-policy",
                         "MainMenu",
                         "at 0.5 tap PrivacyPolicyButton\n",
                         1.0,
                         {{"the OK button", 525, 595, 755, 635, kAccent, 7000},
                          {"the text", 90, 130, 1190, 540, {1, 1, 1}, 10000}}},
                    // Half a second into the two-second wait, the bar is a quarter full.
                    Shot{"loading",
                         "MainMenu",
                         "at 0.5 tap PlayButton\n",
                         1.0,
                         {{"the filled part of the bar", 266, 372, 440, 388, kAccent, 2000},
                          {"the bar's empty rest", 700, 372, 1000, 388, kAccent, -1},
                          {"the tip", 140, 440, 1140, 500, {1, 1, 1}, 1500}}},
                    // Level 1 won at 0.5 s: the screen is up behind the fade from
                    // 5.2 s, seen from about 7.5 s, the reward counts until about
                    // 9 s, and only then does the rate-us prompt (on its first
                    // win) come over it.
                    Shot{"level-complete-counting",
                         "Game",
                         "at 0.2 tap ObjectiveOkButton\nat 0.5 win\n",
                         8.0,
                         {{"the bronze badge", 265, 295, 395, 425, kBronze, 3000},
                          {"the badge's dark chevron", 300, 320, 360, 350, kInk, 150},
                          {"NEXT, the hot button", 830, 505, 1150, 555, kHot, 12000},
                          {"no rate-us prompt yet", 400, 462, 580, 498, kHot, -1},
                          {"the fighter's face on the panel", 880, 280, 1040, 460, kRexFace, 1500}},
                         1},
                    Shot{"level-complete-prompt",
                         "Game",
                         "at 0.2 tap ObjectiveOkButton\nat 0.5 win\n",
                         9.6,
                         {{"the prompt's RATE button", 400, 462, 580, 498, kHot, 4000}},
                         1},
                    Shot{"one-versus-one",
                         "MainMenu",
                         "at 0.5 tap OneVsOneButton\n",
                         3.0,
                         {{"the FIGHT button", 700, 605, 980, 650, kHot, 8000, {0.5f, 1}},
                          {"the fighter buttons", 140, 490, 1140, 530, kQuiet, 20000, {0.5f, 1}},
                          {"Rex Ryder's face on its button", 140, 490, 225, 570, kRexFace, 350,
                           {0.5f, 1}},
                          {"Blue Comet's hood on its button", 396, 490, 480, 570, kCometHood, 100,
                           {0.5f, 1}}},
                         0,
                         0,
                         PickLayout},
                    // With the cash for it: the question names the fighter and its price.
                    Shot{"shop-buy-dialog",
                         "CarSelection",
                         "at 0.5 tap NextArrow\nat 0.8 tap BuyButton\n",
                         1.3,
                         {{"the YES button", 690, 440, 870, 500, kHot, 6000},
                          {"the question naming the fighter", 440, 322, 840, 358, {1, 1, 1}, 800}},
                         0,
                         9000},
                    Shot{"level-failed",
                         "Game",
                         "at 0.2 tap ObjectiveOkButton\nat 3.0 lose\n",
                         5.0,
                         {{"the fighter's face beside the title", 180, 230, 320, 370, kRexFace, 900},
                          {"RETRY, the hot button", 700, 560, 980, 650, kHot, 12000}},
                         1},
                    // The fight under way: the bars, the countdown, the chosen fighter's face.
                    Shot{"fight-hud",
                         "Game",
                         "at 0.2 tap ObjectiveOkButton\n",
                         2.0,
                         {{"the player's plate in its red", 40, 80, 130, 170, kRexPlate, 1000, {0, 0}},
                          {"the player's face on it", 40, 80, 130, 170, kRexFace, 400, {0, 0}}},
                         1},
                    // Once an opponent is hit, its own face beside its bar.
                    Shot{"fight-hud-opponent",
                         "Game",
                         kTradingBlows.c_str(),
                         13.0,
                         {},
                         1,
                         0,
                         OpponentFaceLayout}),
    [](const testing::TestParamInfo<Shot>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace frontendtest
