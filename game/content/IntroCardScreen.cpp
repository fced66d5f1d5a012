/*
 * Builds the name cards and the versus card of the intro and hands them to an IntroCards component
 * on the cutscene object. Names and colours come from the roster, nicknames from the intro card
 * data; stats come from that data for opponents and from the specification for fighters. Roster
 * entry, card entry and cutscene figure are matched by index alone, so the three must keep the
 * same order. Cards are made inactive.
 */
#include "game/content/IntroCardScreen.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/FighterRoster.h"
#include "game/content/IntroCardData.h"
#include "game/content/MenuWidgets.h"
#include "game/presentation/IntroCards.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

using W = MenuWidgets;
// With its centre at (340, 150) the card covers 40 to 640 across and 52 to 248 up.
constexpr glm::vec2 kCardSize{600.0f, 196.0f};
constexpr glm::vec2 kCardAt{340.0f, 150.0f};  // its centre, from the bottom left

struct Who {
  std::string name;
  IntroCardData::Card card;
  glm::vec4 colour;
};

// The card file may list fewer entries than the roster. Null then tells the caller to keep the
// empty card, which still shows the name.
const IntroCardData::Card* Nth(const std::vector<IntroCardData::Card>& cards, std::size_t i) {
  return i < cards.size() ? &cards[i] : nullptr;
}

std::string StatsLine(const std::vector<IntroCardData::Stat>& stats) {
  std::string line;
  for (const auto& [label, value] : stats) {
    if (!line.empty()) line += "     ";
    line += label + " " + value;
  }
  return line;
}

// The cards lie over the canvas, so their images must not catch clicks meant for what is beneath.
void NoPointers(eng::SceneObject& o) {
  for (auto* image : o.GetComponentsInChildren<eng::Image>(true)) image->raycastTarget = false;
}

// Lower third: a dark plate, a stripe in the fighter's own colour, the name big.
eng::SceneObject* NameCard(const std::string& objectName, eng::SceneObject& canvas,
                           const Who& who) {
  eng::SceneObject* card = W::Panel(objectName, canvas, {0, 0}, kCardAt, kCardSize);
  // Centred 9 from the left edge and 18 wide, so the stripe sits flush with that edge.
  eng::SceneObject* stripe =
      W::Object(objectName + "Stripe", *card, {0, 0.5f}, {9, 0}, {18, kCardSize.y});
  W::Fill(*stripe, who.colour, false);
  const float textWidth = kCardSize.x - 60;
  W::Label(objectName + "Name", *card, who.name, 58, {0.5f, 1}, {10, -52}, {textWidth, 66},
           eng::TextAnchor::MiddleLeft, W::kAccent);
  if (!who.card.nickname.empty()) {
    W::Label(objectName + "Nickname", *card, "\"" + who.card.nickname + "\"", 30, {0.5f, 0.5f},
             {10, -6}, {textWidth, 40}, eng::TextAnchor::MiddleLeft);
  }
  W::Label(objectName + "Stats", *card, StatsLine(who.card.stats), 26, {0.5f, 0}, {10, 34},
           {textWidth, 36}, eng::TextAnchor::MiddleLeft, {0.75f, 0.8f, 0.9f, 1.0f});
  NoPointers(*card);
  card->SetActive(false);
  return card;
}

eng::SceneObject* VersusCard(eng::SceneObject& canvas, const std::string& left,
                             const std::string& right) {
  eng::SceneObject* card =
      W::Object(IntroCardScreen::kVersusCard, canvas, {0.5f, 0.5f}, {0, 0}, {1100, 360});
  // Made before the bright text so that it lies under it, shifted 8 right and 8 down.
  W::Label("IntroVersusShadow", *card, "VS", 220, {0.5f, 0.5f}, {8, 12}, {400, 240},
           eng::TextAnchor::MiddleCenter, {0, 0, 0, 0.8f});
  W::Label("IntroVersusText", *card, "VS", 220, {0.5f, 0.5f}, {0, 20}, {400, 240},
           eng::TextAnchor::MiddleCenter, W::kAccent);
  // The names sit 330 to either side of the middle. At 440 wide they cover -550 to -110 and 110 to
  // 550, which fills the 1100 card and leaves a gap between them.
  W::Label("IntroVersusLeft", *card, left, 48, {0.5f, 0}, {-330, 50}, {440, 60},
           eng::TextAnchor::MiddleCenter);
  W::Label("IntroVersusRight", *card, right, 48, {0.5f, 0}, {330, 50}, {440, 60},
           eng::TextAnchor::MiddleCenter);
  card->SetActive(false);
  return card;
}

// The line labelled SPEED shows the torque text.
std::vector<IntroCardData::Stat> SpecificationStats(const CarSpecification& s) {
  return {{"POWER", s.power}, {"WEIGHT", s.weight}, {"SPEED", s.torque}};
}

}  // namespace

// Needs the cutscene object, its camera and the figure arrays in place, since the cards are tied
// to those figures.
void IntroCardScreen::Build(eng::Scene& /*scene*/, Gameplayscript& control,
                            eng::SceneObject& canvas) {
  const FighterRoster& roster = FighterRoster::Shipped();
  const IntroCardData data = IntroCardData::Load();
  auto* cards = control.cutSceneObject->AddComponent<IntroCards>();
  cards->camera = control.cutsceneCamera;
  std::string opponentName, fighterName;
  // Stops at the shorter of the two lists: three opponents and two figures give two cards.
  for (std::size_t i = 0; i < roster.opponents.size() && i < control.cutsceneEnemyArray.size();
       ++i) {
    const FighterRoster::Opponent& o = roster.opponents[i];
    Who who{o.name, {}, o.look.primary};
    if (const auto* c = Nth(data.opponents, i)) who.card = *c;
    const std::string n = std::to_string(i + 1);
    cards->nameCards.push_back(
        {control.cutsceneEnemyArray[i], NameCard("IntroOpponentCard" + n, canvas, who)});
    // The chosen number counts from 1, so index 0 matches 1. If nothing matches, the name on the
    // versus card stays empty.
    if (static_cast<int>(i) + 1 == GameConstants::onevsoneobject) opponentName = o.name;
  }
  for (std::size_t i = 0; i < roster.fighters.size() && i < control.cutscenePlayerArray.size();
       ++i) {
    const FighterRoster::Fighter& f = roster.fighters[i];
    Who who{f.specification.name, {}, f.look.primary};
    // Only the nickname is taken; stats given for a fighter in the card file are not shown.
    if (const auto* c = Nth(data.fighters, i)) who.card.nickname = c->nickname;
    who.card.stats = SpecificationStats(f.specification);
    const std::string n = std::to_string(i + 1);
    cards->nameCards.push_back(
        {control.cutscenePlayerArray[i], NameCard("IntroFighterCard" + n, canvas, who)});
    if (static_cast<int>(i) + 1 == GameConstants::carNo) fighterName = f.specification.name;
  }
  // Comes after both loops because they find the two chosen names. The opponent goes on the left.
  cards->versusCard = VersusCard(canvas, opponentName, fighterName);
}

}  // namespace game
