/*
 * Works the fighter shop through its buttons and checks what it shows, what it stores and which
 * scene comes next. A test presets the saved progress, opens the shop on it, taps buttons by name
 * and reads the texts, tints, preferences or saved file. Two numbers must be kept apart:
 * currentCar is the fighter on show, counted from 0 like the car keys, and GameConstants::carNo is
 * the one chosen for the fight, counted from 1. Browsing onto a locked fighter moves the first and
 * leaves the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/CarSelectionScript.h"
#include "game/state/GameConstants.h"

namespace game_testing {
namespace {

using game::GameConstants;
using nlohmann::json;

const glm::vec4 kGray{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kWhite{1.0f};

class CarSelectionScriptTest : public FrontendFixture {
 protected:
  // The progress has to be in place before the scene opens, because the shop reads it on opening.
  // The shop pointer belongs to the scene just opened, so a test that opens the shop again must
  // come through here to renew it.
  void OpenShop(const json& progress) {
    Preset(progress);
    Open("CarSelection");
    shop = Find("CarSelection")->GetComponent<game::CarSelectionScript>();
  }
  std::string TextOf(const std::string& name) {
    return Find(name)->GetComponent<eng::Text>()->text;
  }
  glm::vec4 Tint(const std::string& name) { return Find(name)->GetComponent<eng::Image>()->color; }
  // Takes the fighter's index from 0, so Price(1) is the second fighter's price.
  int Price(int fighter) { return shop->carSpecification[static_cast<std::size_t>(fighter)].price; }

  game::CarSelectionScript* shop = nullptr;
};

TEST_F(CarSelectionScriptTest, OpensOnTheFreeFighterWithTheCashAndTheLevel) {
  OpenShop({{"initialvalue", 1}, {"cash", 1234}});
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_EQ(TextOf("CashText"), "1234");
  // Practice leaves levelNo as the program started it.
  EXPECT_EQ(TextOf("LevelNumberText"), "Level 4");
  // The preset progress has no such key, yet it reads 1 after opening: the first fighter is owned
  // without being bought.
  EXPECT_EQ(eng::Prefs::GetInt("car0"), 1);
  EXPECT_FALSE(Shown("LockBadge1"));
  EXPECT_TRUE(Shown("LockBadge2"));
  EXPECT_EQ(TextOf("PowerText"), shop->carSpecification[0].power);
  EXPECT_EQ(TextOf("DamageText"), shop->carSpecification[0].damage + "%");
  EXPECT_TRUE(Shown("ShopPlayButton"));
  EXPECT_FALSE(Shown("BuyButton"));
  EXPECT_FALSE(Shown("LockedImage"));
  EXPECT_EQ(Tint("PrevArrow"), kGray);
  EXPECT_EQ(Tint("NextArrow"), kWhite);
}

// The second fighter's price in data/fighters.json.
constexpr int kSecondPrice = 4000;

// The two cases sit on either side of the limit. Cash of exactly 4000 buys the fighter and leaves
// 0; 3999 is refused and stays as it was.
struct PurchaseCase {
  int cashOverPrice;
  const char* dialog;
  bool bought;
};

class PurchaseTest : public CarSelectionScriptTest,
                     public testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, CashAgainstThePrice) {
  const int cash = kSecondPrice + GetParam().cashOverPrice;
  OpenShop({{"initialvalue", 1}, {"cash", cash}});
  // Checked before any tap, because the cash was worked out from the constant: with another price
  // in the data the cases would no longer lie at the limit.
  ASSERT_EQ(Price(1), kSecondPrice);
  Tap("NextArrow");
  Tap("BuyButton");
  EXPECT_TRUE(Shown(GetParam().dialog));
  EXPECT_TRUE(log.Contains("total Cash: " + std::to_string(cash)));
  EXPECT_TRUE(log.Contains("current car price: " + std::to_string(Price(1))));
  if (GetParam().bought) Tap("BuyYesButton");
  // A fighter that wasn't sold has no key at all, which is stricter than a key that reads 0.
  EXPECT_EQ(eng::Prefs::HasKey("car1"), GetParam().bought);
  EXPECT_EQ(eng::Prefs::GetInt("cash"), GetParam().bought ? 0 : cash);
}

INSTANTIATE_TEST_SUITE_P(Cash, PurchaseTest,
                         testing::Values(PurchaseCase{0, "BuyDialog", true},
                                         PurchaseCase{-1, "NotEnoughCashDialog", false}));

TEST_F(CarSelectionScriptTest, APurchaseUnlocksAtOnceAndIsSavedBeforeBack) {
  OpenShop({{"initialvalue", 1}, {"cash", kSecondPrice}});
  Tap("NextArrow");
  Tap("BuyButton");
  Tap("BuyYesButton");
  EXPECT_EQ(TextOf("CashText"), "0");
  EXPECT_FALSE(Shown("BuyDialog"));
  EXPECT_FALSE(Shown("LockBadge2"));
  EXPECT_FALSE(Shown("LockedImage"));
  EXPECT_TRUE(Shown("ShopPlayButton"));
  EXPECT_EQ(GameConstants::carNo, 2);
  // The new total is stored before leaving: back flushes it to the file.
  Tap("BackButton");
  EXPECT_EQ(SavedFile()["cash"], 0);
  EXPECT_EQ(SavedFile()["car1"], 1);
  // The scene changes two seconds after the tap; the extra steps give the new scene time to load.
  StepSeconds(2.1);
  Step(3);
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(CarSelectionScriptTest, NoAndBackCloseTheDialogs) {
  OpenShop({{"initialvalue", 1}, {"cash", 100}});
  Tap("NextArrow");
  Tap("BuyButton");
  Tap("NotEnoughCashBackButton");
  EXPECT_FALSE(Shown("NotEnoughCashDialog"));
  // The shop is opened again with cash above the price, since the first 100 could only lead to the
  // refusal.
  OpenShop({{"initialvalue", 1}, {"cash", 100000}});
  Tap("NextArrow");
  Tap("BuyButton");
  Tap("BuyNoButton");
  EXPECT_FALSE(Shown("BuyDialog"));
  EXPECT_EQ(eng::Prefs::GetInt("cash"), 100000);
}

// The fighter is an index from 0, so 3 is the last of the four. Presses beyond an end change
// nothing: NNNN stops at 3 like NNN, and NNNP goes back to 2, where both arrows are white.
struct ArrowCase {
  const char* presses;  // N next, P previous
  int fighter;
  bool prevGray, nextGray;
};

class ArrowTest : public CarSelectionScriptTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, BrowseWithinTheFourAndTintTheEnds) {
  OpenShop({{"initialvalue", 1}});
  for (const char* p = GetParam().presses; *p; ++p) Tap(*p == 'N' ? "NextArrow" : "PrevArrow");
  EXPECT_EQ(shop->currentCar, GetParam().fighter);
  EXPECT_EQ(Tint("PrevArrow"), GetParam().prevGray ? kGray : kWhite);
  EXPECT_EQ(Tint("NextArrow"), GetParam().nextGray ? kGray : kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ArrowTest,
    testing::Values(ArrowCase{"", 0, true, false}, ArrowCase{"P", 0, true, false},
                    ArrowCase{"N", 1, false, false}, ArrowCase{"NNN", 3, false, true},
                    // Past the last: only the previous arrow turns white.
                    ArrowCase{"NNNN", 3, false, true}, ArrowCase{"NNNP", 2, false, false},
                    ArrowCase{"NP", 0, true, false}));

TEST_F(CarSelectionScriptTest, BrowsingOntoALockedFighterKeepsTheLastOwnedOne) {
  // The second fighter is owned from the start, so the first tap moves carNo to 2. The next
  // fighter is locked and leaves it there.
  OpenShop({{"initialvalue", 1}, {"car1", 1}});
  Tap("NextArrow");
  EXPECT_EQ(GameConstants::carNo, 2);
  Tap("NextArrow");
  EXPECT_EQ(GameConstants::carNo, 2);
  EXPECT_FALSE(Shown("ShopPlayButton"));
  EXPECT_TRUE(Shown("BuyButton"));
  EXPECT_TRUE(Shown("LockedImage"));
  EXPECT_EQ(
      Find("BuyButton")->transform().GetChild(0)->gameObject()->GetComponent<eng::Text>()->text,
      std::to_string(Price(2)));
  // The arrows bring the fighter whose stats they show into view.
  EXPECT_TRUE(Shown("ShopFighter3"));
  EXPECT_FALSE(Shown("ShopFighter1"));
}

TEST_F(CarSelectionScriptTest, ALockedFighterPickedFromTheRowShowsTheLargeLock) {
  OpenShop({{"initialvalue", 1}});
  // The button names count from 1, so the third button brings up index 2. That fighter is locked,
  // and carNo stays on the first.
  Tap("CharacterButton3");
  EXPECT_EQ(shop->currentCar, 2);
  EXPECT_TRUE(Shown("ShopFighter3"));
  EXPECT_FALSE(Shown("ShopFighter1"));
  EXPECT_TRUE(Shown("BuyButton"));
  EXPECT_FALSE(Shown("ShopPlayButton"));
  EXPECT_TRUE(Shown("LockedImage"));
  EXPECT_EQ(GameConstants::carNo, 1);
}

// The owned list holds the numbers of the car keys, counted from 0. The first fighter isn't listed
// because the shop treats it as owned anyway.
struct BrowseCase {
  const char* presses;  // N next, P previous, 1-4 the fighter buttons
  std::vector<int> owned;
};

class BrowseTest : public CarSelectionScriptTest, public testing::WithParamInterface<BrowseCase> {
 protected:
  // One fighter on show: its model alone, its name, stats and price, and the
  // lock and buttons of its ownership.
  void ExpectOneFighterShown(const std::string& after) {
    // The expected fighter comes from the shop itself, so this checks that everything on screen
    // agrees with currentCar, not that the presses led to the right one. The arrow tests check
    // that.
    const int shown = shop->currentCar;
    const auto& fighter = shop->carSpecification[static_cast<std::size_t>(shown)];
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown("ShopFighter" + std::to_string(i + 1)), i == shown) << after << ": " << i;
    }
    EXPECT_EQ(TextOf("FighterNameText"), fighter.name) << after;
    EXPECT_EQ(TextOf("PowerText"), fighter.power) << after;
    EXPECT_EQ(TextOf("BuyButtonLabel"), std::to_string(fighter.price)) << after;
    // Ownership is read from the stored key and not from the shop, so a lock or button that
    // disagrees with the store is caught.
    const bool owned = eng::Prefs::GetInt("car" + std::to_string(shown)) == 1;
    EXPECT_EQ(Shown("LockedImage"), !owned) << after;
    EXPECT_EQ(Shown("BuyButton"), !owned) << after;
    EXPECT_EQ(Shown("ShopPlayButton"), owned) << after;
  }
};

TEST_P(BrowseTest, TheShopShowsNamesAndPricesOneFighter) {
  json progress = {{"initialvalue", 1}};
  for (int i : GetParam().owned) progress["car" + std::to_string(i)] = 1;
  OpenShop(progress);
  ExpectOneFighterShown("opening");
  // Collects the presses made so far, so that a failure names the exact way that led to it.
  std::string after;
  for (const char* p = GetParam().presses; *p; ++p) {
    after += *p;
    if (*p == 'N') Tap("NextArrow");
    if (*p == 'P') Tap("PrevArrow");
    if (*p >= '1' && *p <= '4') Tap(std::string("CharacterButton") + *p);
    ExpectOneFighterShown(after);
  }
}

// In 4PN2 with the last fighter owned, the shop goes to index 3, which can be played, back to 2,
// which is locked, on to 3 again, and then to 1, which is locked. The buttons must follow each
// change.
INSTANTIATE_TEST_SUITE_P(Ways, BrowseTest,
                         testing::Values(BrowseCase{"NNNPPP", {}}, BrowseCase{"N1", {}},
                                         BrowseCase{"3N1P", {2}}, BrowseCase{"NN3", {1, 2}},
                                         BrowseCase{"4PN2", {3}}));

TEST_F(CarSelectionScriptTest, TheBuyDialogNamesTheFighterAndThePrice) {
  OpenShop({{"initialvalue", 1}, {"cash", 100000}});
  Tap("CharacterButton3");
  Tap("BuyButton");
  ASSERT_TRUE(Shown("BuyDialog"));
  EXPECT_EQ(TextOf("BuyDialogMessage"), "Buy Iron Tusk for $" + std::to_string(Price(2)) + "?");
}

// UNLOCK ALL under a buy button: the button goes, and a purchase still asked
// for sells nothing and takes no cash.
TEST_F(CarSelectionScriptTest, AfterUnlockAllAnOwnedFighterIsNeverSoldAgain) {
  OpenShop({{"initialvalue", 1}, {"cash", 5000}});
  Tap("NextArrow");
  ASSERT_TRUE(Shown("BuyButton"));
  Tap("UnlockAllFightersButton");
  EXPECT_FALSE(Shown("BuyButton"));
  EXPECT_TRUE(Shown("ShopPlayButton"));
  EXPECT_FALSE(Shown("LockedImage"));
  EXPECT_EQ(GameConstants::carNo, 2);
  // The buy button is hidden by now, so both steps of a purchase are called directly, the second
  // without a dialog having been opened. With 5000 in cash against a price of 4000, a sale would
  // show as 1000 left.
  shop->PurchaseCar();
  EXPECT_FALSE(Shown("BuyDialog"));
  shop->Yes_BuyCar_Button();
  EXPECT_EQ(shop->currentCash, 5000);
  EXPECT_EQ(eng::Prefs::GetInt("cash"), 5000);
  EXPECT_EQ(TextOf("CashText"), "5000");
  EXPECT_FALSE(Shown("BuyButton"));
}

TEST_F(CarSelectionScriptTest, AShowcaseRunsThreeSecondsThenTheGuardStays) {
  OpenShop({{"initialvalue", 1}});
  Tap("CharacterButton1");
  auto* animator = Find("ShopFighter1")->GetComponent<eng::Animator>();
  // Either of the two showcases may run, so the test reads which one it is, requires that the
  // other is off and later looks for that name in the log.
  const bool flex = animator->GetBool("flex");
  EXPECT_NE(flex, animator->GetBool("taunt"));
  StepSeconds(3.1);
  EXPECT_FALSE(animator->GetBool("flex"));
  EXPECT_FALSE(animator->GetBool("taunt"));
  EXPECT_TRUE(animator->GetBool("guard"));
  EXPECT_EQ(log.Count(std::string("lastanimation was : ") + (flex ? "flex" : "taunt")), 1);
}

TEST_F(CarSelectionScriptTest, PlayFlushesTheStoreAndLoadsTheFightAfterTwoSeconds) {
  OpenShop({{"initialvalue", 1}});
  Tap("ShopPlayButton");
  // Read before any time passes, so the file must have been written by the tap itself and not by
  // the change of scene two seconds later.
  EXPECT_EQ(SavedFile()["car0"], 1);
  EXPECT_TRUE(Shown("LoadingImage"));
  StepSeconds(1.9);
  EXPECT_EQ(Scene(), "CarSelection");
  StepSeconds(0.2);
  Step(3);
  EXPECT_EQ(Scene(), "Game");
}

TEST_F(CarSelectionScriptTest, UnlockAllStoresTheFourKeysAndShowsThemOwnedAtOnce) {
  OpenShop({{"initialvalue", 1}});
  const int clicks = Clicks();
  Tap("UnlockAllFightersButton");
  Step();
  // The badges below count from 1 and the keys from 0, so LockBadge2 to LockBadge4 belong to car1
  // to car3.
  for (const char* key : {"car1", "car2", "car3", "car4"}) EXPECT_EQ(eng::Prefs::GetInt(key), 1);
  for (const char* badge : {"LockBadge2", "LockBadge3", "LockBadge4"}) EXPECT_FALSE(Shown(badge));
  EXPECT_EQ(Clicks(), clicks);
}

}  // namespace
}  // namespace game_testing
