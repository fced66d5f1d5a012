/*
 * Builds the sponsor card and the service object that owns it, then wires the card and its
 * countdown text into OfflineRewardedAds. The caller gets the service component back and can
 * connect the reward to it. The helpers above Build only lay out rectangles and text.
 */
#include "game/content/SponsorCard.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/OfflineRewardedAds.h"

namespace game {

namespace {

const glm::vec4 kCardColour{0.04f, 0.04f, 0.07f, 0.97f};
const glm::vec4 kAccent{1.0f, 0.78f, 0.1f, 1.0f};

// With the default position and size, anchors from 0 to 1 make the rectangle fill its parent. With
// both anchors at one point, size is the actual width and height.
eng::RectTransform* Rect(eng::SceneObject* o, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         glm::vec2 position = glm::vec2(0.0f), glm::vec2 size = glm::vec2(0.0f)) {
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

eng::Text* Label(eng::SceneObject* parent, const std::string& name, const std::string& words,
                 float y, float fontSize, const glm::vec4& colour) {
  eng::SceneObject* o = eng::CreateObject(name, &parent->transform());
  // The box grows with the font to leave room around the line: size 96 gives a height of 134.4.
  Rect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {1100.0f, fontSize * 1.4f});
  auto* text = o->AddComponent<eng::Text>();
  text->text = words;
  text->fontSize = fontSize;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = colour;
  return text;
}

}  // namespace

OfflineRewardedAds* SponsorCard::Build(eng::SceneObject& canvas) {
  eng::SceneObject* service = eng::CreateObject(kServiceName, &canvas.transform());
  Rect(service, glm::vec2(0.0f), glm::vec2(1.0f));

  eng::SceneObject* card = eng::CreateObject(kCardName, &service->transform());
  Rect(card, glm::vec2(0.0f), glm::vec2(1.0f));
  card->AddComponent<eng::Image>()->color = kCardColour;
  Label(card, "SponsorTitle", "A WORD FROM OUR SPONSOR", 170.0f, 40.0f, glm::vec4(0.8f));
  Label(card, "SponsorName", "IRONCLAD ENERGY", 60.0f, 96.0f, kAccent);
  Label(card, "SponsorLine", "The drink that stays in the ring", -40.0f, 36.0f, glm::vec4(1.0f));
  eng::Text* countdown = Label(card, kCountdownName, "5", -170.0f, 72.0f, kAccent);
  // Only the card is hidden. The service object above it stays active, so its component is not
  // switched off along with the picture.
  card->SetActive(false);

  auto* ads = service->AddComponent<OfflineRewardedAds>();
  ads->sponsorCard = card;
  ads->countdownText = countdown;
  return ads;
}

}  // namespace game
