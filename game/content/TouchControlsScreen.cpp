#include "game/content/TouchControlsScreen.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

// Layout on the 1280x720 reference canvas. A thumb covers about 110 units
// (9 mm on a 6-inch phone), so nothing pressable is smaller.
constexpr glm::vec2 kStickCentre{200.0f, 190.0f};  // from the lower-left corner
constexpr float kStickSize = 270.0f;
constexpr float kKnobSize = 120.0f;
constexpr float kKnobReach = 75.0f;
constexpr float kArrowSize = 40.0f;
constexpr float kArrowDistance = 115.0f;
constexpr float kButtonSize = 140.0f;

// A see-through look that turns nearly opaque and brighter while held.
constexpr float kRestAlpha = 0.45f;
const glm::vec4 kPressedTint{1.35f, 1.35f, 1.35f, 1.9f};
const glm::vec4 kStickColour{0.85f, 0.88f, 0.95f, 0.28f};
const glm::vec4 kKnobColour{0.95f, 0.96f, 1.0f, 0.6f};
const glm::vec4 kArrowColour{1.0f, 0.8f, 0.15f, 0.9f};

struct ButtonLayout {
  const char* name;
  const char* label;
  INPUTACTION action;
  glm::vec2 centre;  // from the lower-right corner
  glm::vec3 colour;
  bool holdsDefend;
};

const ButtonLayout kButtons[] = {
    {TouchControlsScreen::kPunchButton,
     "PUNCH",
     INPUTACTION::PUNCH,
     {-270, 110},
     {0.9f, 0.2f, 0.15f},
     false},
    {TouchControlsScreen::kKickButton,
     "KICK",
     INPUTACTION::KICK,
     {-110, 110},
     {0.95f, 0.55f, 0.1f},
     false},
    {TouchControlsScreen::kDefendButton,
     "DEFEND",
     INPUTACTION::DEFEND,
     {-270, 270},
     {0.2f, 0.45f, 0.95f},
     true},
    {TouchControlsScreen::kJumpButton,
     "JUMP",
     INPUTACTION::JUMP,
     {-110, 270},
     {0.2f, 0.8f, 0.35f},
     false},
};

using Coverage = std::function<float(glm::vec2 p)>;  // p in -1..1, y up

// A white picture whose alpha is the coverage, edges smoothed over a pixel.
std::shared_ptr<eng::Texture> Picture(int size, const Coverage& coverage) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = size;
  texture->rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p{(x + 0.5f) / size * 2.0f - 1.0f, 1.0f - (y + 0.5f) / size * 2.0f};
      const float a = glm::clamp(coverage(p), 0.0f, 1.0f);
      texture->rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
          static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return texture;
}

eng::Sprite Disc() {
  static const auto texture =
      Picture(128, [](glm::vec2 p) { return (1.0f - glm::length(p)) * 64.0f; });
  return {texture, {0, 0}, {1, 1}, "Disc"};
}

// A ring with a faint fill: the stick's base.
eng::Sprite Ring() {
  static const auto texture = Picture(256, [](glm::vec2 p) {
    const float r = glm::length(p);
    const float edge = (1.0f - r) * 128.0f;
    return std::min(edge, r > 0.9f ? 1.0f : 0.35f);
  });
  return {texture, {0, 0}, {1, 1}, "Ring"};
}

// A triangle pointing right; mirrored through its uv for the other sides.
eng::Sprite Arrow(glm::vec2 uvMin, glm::vec2 uvMax, bool upright) {
  static const auto right = Picture(64, [](glm::vec2 p) {
    return std::min((0.8f - std::abs(p.y) - p.x * 0.8f) * 32.0f, (p.x + 0.8f) * 32.0f);
  });
  static const auto up = Picture(64, [](glm::vec2 p) {
    return std::min((0.8f - std::abs(p.x) - p.y * 0.8f) * 32.0f, (p.y + 0.8f) * 32.0f);
  });
  return {upright ? up : right, uvMin, uvMax, "Arrow"};
}

eng::SceneObject* UiObject(const std::string& name, eng::SceneObject& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

eng::Image* AddImage(eng::SceneObject& o, const eng::Sprite& sprite, glm::vec4 colour,
                     bool takesPointers) {
  auto* image = o.AddComponent<eng::Image>();
  image->sprite = sprite;
  image->color = colour;
  image->raycastTarget = takesPointers;
  return image;
}

eng::SceneObject* AddArrow(eng::SceneObject& stick, const char* name, glm::vec2 offset,
                           const eng::Sprite& sprite) {
  eng::SceneObject* arrow = UiObject(name, stick, {0.5f, 0.5f}, offset, glm::vec2(kArrowSize));
  AddImage(*arrow, sprite, kArrowColour, false);
  arrow->SetActive(false);
  return arrow;
}

void AddJoystick(eng::SceneObject& screen) {
  eng::SceneObject* o =
      UiObject(TouchControlsScreen::kJoystick, screen, {0, 0}, kStickCentre, glm::vec2(kStickSize));
  AddImage(*o, Ring(), kStickColour, true);
  eng::SceneObject* knob = UiObject("Knob", *o, {0.5f, 0.5f}, {0, 0}, glm::vec2(kKnobSize));
  AddImage(*knob, Disc(), kKnobColour, false);
  auto* stick = o->AddComponent<UIJoystick>();
  stick->handle = knob->GetComponent<eng::RectTransform>();
  stick->radius = kKnobReach;
  stick->right = AddArrow(*o, "ArrowRight", {kArrowDistance, 0}, Arrow({0, 0}, {1, 1}, false));
  stick->left = AddArrow(*o, "ArrowLeft", {-kArrowDistance, 0}, Arrow({1, 0}, {0, 1}, false));
  stick->top = AddArrow(*o, "ArrowUp", {0, kArrowDistance}, Arrow({0, 0}, {1, 1}, true));
  stick->down = AddArrow(*o, "ArrowDown", {0, -kArrowDistance}, Arrow({0, 1}, {1, 0}, true));
}

void AddButton(eng::SceneObject& screen, const ButtonLayout& layout) {
  eng::SceneObject* o =
      UiObject(layout.name, screen, {1, 0}, layout.centre, glm::vec2(kButtonSize));
  AddImage(*o, Disc(), glm::vec4(layout.colour, kRestAlpha), true);
  // The engine's button gives the pressed look; UIButton raises the action.
  auto* look = o->AddComponent<eng::Button>();
  look->pressedColor = kPressedTint;
  auto* button = o->AddComponent<UIButton>();
  button->actionDown = layout.action;
  button->actionUp = INPUTACTION::NONE;
  button->updateEveryFrame = layout.holdsDefend;
  eng::SceneObject* label =
      UiObject(std::string(layout.name) + "Label", *o, {0.5f, 0.5f}, {0, 0}, {kButtonSize, 40});
  auto* text = label->AddComponent<eng::Text>();
  text->text = layout.label;
  text->fontSize = 26;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = {1, 1, 1, 0.95f};
  text->raycastTarget = false;
}

}  // namespace

eng::SceneObject* TouchControlsScreen::Build(eng::SceneObject& canvas, UIManager& screens) {
  eng::SceneObject* screen = canvas.scene()->CreateObject(kName, &canvas.transform());
  auto* rect = screen->AddComponent<eng::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->sizeDelta = glm::vec2(0.0f);
  AddJoystick(*screen);
  for (const ButtonLayout& layout : kButtons) AddButton(*screen, layout);
  screen->SetActive(false);
  screens.UIMenus.push_back({kName, screen});
  return screen;
}

}  // namespace game
