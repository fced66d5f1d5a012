/*
 * Builds the fight's touch controls from placement data, drawing their round and triangular
 * pictures in code instead of loading them. Build makes the screen, adds each widget through
 * AddControl, then attaches the fader, the optional floating zone and the contact vibration, and
 * finally hides the screen and lists it. AddControl picks the stick or a button by widget name and
 * serves both playing controls and plain pictures. The floating zone and the vibration belong to
 * the canvas, so hiding the screen does not switch them off.
 */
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
#include "game/input/FloatingStickZone.h"
#include "game/input/TouchControlLook.h"
#include "game/input/TouchControlsFader.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"
#include "game/presentation/ContactVibration.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

// Sizes on the 1280x720 reference canvas for the stick as drawn at its
// designed size (kStickSize); where each control sits and how big it is are
// data/controls.json's and the player's. A thumb covers about 110 units
// (9 mm on a 6-inch phone), so nothing pressable is smaller.
constexpr float kStickSize = 270.0f;
constexpr float kKnobSize = 120.0f;
// Reach plus half the knob is 75 + 60 = 135, half of kStickSize, so a fully pushed knob just
// touches the base's rim. Change the three together.
constexpr float kKnobReach = 75.0f;
constexpr float kArrowSize = 40.0f;
// An arrow's outer edge lies at 115 + 20 = 135, which also keeps it just inside the rim.
constexpr float kArrowDistance = 115.0f;

// A see-through look that turns nearly opaque and brighter while held.
constexpr float kRestAlpha = 0.45f;
// Used as a factor, so values above 1 brighten; the last one lifts the resting alpha of 0.45 to
// about 0.86.
const glm::vec4 kPressedTint{1.35f, 1.35f, 1.35f, 1.9f};
const glm::vec4 kStickColour{0.85f, 0.88f, 0.95f, 0.28f};
const glm::vec4 kKnobColour{0.95f, 0.96f, 1.0f, 0.6f};
const glm::vec4 kArrowColour{1.0f, 0.8f, 0.15f, 0.9f};

// What sets one button apart from the next. The colour has no alpha because AddButton joins it
// with kRestAlpha.
struct ButtonLook {
  const char* name;
  const char* label;
  INPUTACTION action;
  glm::vec3 colour;
  // Becomes UIButton's updateEveryFrame, so DEFEND is treated as a held action while the others
  // are not.
  bool holdsDefend;
};

const ButtonLook kButtons[] = {
    {TouchControlsScreen::kPunchButton, "PUNCH", INPUTACTION::PUNCH, {0.9f, 0.2f, 0.15f}, false},
    {TouchControlsScreen::kKickButton, "KICK", INPUTACTION::KICK, {0.95f, 0.55f, 0.1f}, false},
    {TouchControlsScreen::kDefendButton, "DEFEND", INPUTACTION::DEFEND, {0.2f, 0.45f, 0.95f}, true},
    {TouchControlsScreen::kJumpButton, "JUMP", INPUTACTION::JUMP, {0.2f, 0.8f, 0.35f}, false},
};

// Compares the text, not the pointers. The result points into the static table and stays valid;
// null means the widget is not a button, as with the joystick.
const ButtonLook* LookOf(const std::string& widget) {
  for (const ButtonLook& look : kButtons) {
    if (widget == look.name) return &look;
  }
  return nullptr;
}

using Coverage = std::function<float(glm::vec2 p)>;  // p in -1..1, y up

// A white picture whose alpha is the coverage, edges smoothed over a pixel.
std::shared_ptr<eng::Texture> Picture(int size, const Coverage& coverage) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = size;
  // Fills all four channels with 255 and lets the loop change alpha alone. Colour stays white even
  // at clear pixels, so an image's colour tints the shape evenly up to its soft edge.
  texture->rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples the middle of each pixel and flips y, since row 0 is the top. At size 64 the first
      // pixel gives about (-0.98, 0.98).
      const glm::vec2 p{(x + 0.5f) / size * 2.0f - 1.0f, 1.0f - (y + 0.5f) / size * 2.0f};
      // Coverage functions may return values far outside 0 to 1, as the shapes below do; without
      // the clamp the cast to a byte would go wrong.
      const float a = glm::clamp(coverage(p), 0.0f, 1.0f);
      texture->rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
          static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return texture;
}

eng::Sprite Disc() {
  // Half of 128 is 64, which turns the distance to the rim into pixels: half a pixel inside gives
  // 0.5, so alpha 128. The static texture is made on the first call and shared by later sprites.
  static const auto texture =
      Picture(128, [](glm::vec2 p) { return (1.0f - glm::length(p)) * 64.0f; });
  return {texture, {0, 0}, {1, 1}, "Disc"};
}

// A ring with a faint fill: the stick's base.
eng::Sprite Ring() {
  static const auto texture = Picture(256, [](glm::vec2 p) {
    const float r = glm::length(p);
    const float edge = (1.0f - r) * 128.0f;
    // The smaller value wins. At r = 0.5 the edge term is 64, so the fill's 0.35 shows; at 0.95 it
    // is 6.4, so the rim is solid; beyond 1 it turns negative and clamps to clear.
    return std::min(edge, r > 0.9f ? 1.0f : 0.35f);
  });
  return {texture, {0, 0}, {1, 1}, "Ring"};
}

// A triangle pointing right; mirrored through its uv for the other sides.
eng::Sprite Arrow(glm::vec2 uvMin, glm::vec2 uvMax, bool upright) {
  // The first term slopes to a tip at x = 1, the second cuts a flat back at x = -0.8. Their
  // minimum keeps only points inside both.
  static const auto right = Picture(64, [](glm::vec2 p) {
    return std::min((0.8f - std::abs(p.y) - p.x * 0.8f) * 32.0f, (p.x + 0.8f) * 32.0f);
  });
  static const auto up = Picture(64, [](glm::vec2 p) {
    return std::min((0.8f - std::abs(p.x) - p.y * 0.8f) * 32.0f, (p.y + 0.8f) * 32.0f);
  });
  // Swapping the two uv values along an axis mirrors the picture, but cannot turn it a quarter,
  // hence a separate upright texture.
  return {upright ? up : right, uvMin, uvMax, "Arrow"};
}

eng::SceneObject* UiObject(const std::string& name, eng::SceneObject& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  // Both anchors share one point, so sizeDelta is the full size and not an addition to the
  // parent's.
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
  // Arrows start hidden and are handed to UIJoystick when the stick is live; on a stick that is
  // only drawn they stay hidden.
  arrow->SetActive(false);
  return arrow;
}

// The stick is drawn at its designed size and scaled as a whole, so its knob,
// reach and arrows keep their proportions.
eng::SceneObject* AddJoystick(eng::SceneObject& screen, const ControlsData::Control& control,
                              const ControlSettings::Placement& at, bool live) {
  eng::SceneObject* o =
      UiObject(TouchControlsScreen::kJoystick, screen, at.anchor, at.centre, glm::vec2(kStickSize));
  // Converts the wanted size into a factor on the designed one: size 216 at scale 1 gives 0.8. Z
  // stays at 1.
  o->transform().SetLocalScale(glm::vec3(glm::vec2(at.scale * control.size / kStickSize), 1.0f));
  AddImage(*o, Ring(), kStickColour, true);
  eng::SceneObject* knob = UiObject("Knob", *o, {0.5f, 0.5f}, {0, 0}, glm::vec2(kKnobSize));
  AddImage(*knob, Disc(), kKnobColour, false);
  eng::SceneObject* right =
      AddArrow(*o, "ArrowRight", {kArrowDistance, 0}, Arrow({0, 0}, {1, 1}, false));
  eng::SceneObject* left =
      AddArrow(*o, "ArrowLeft", {-kArrowDistance, 0}, Arrow({1, 0}, {0, 1}, false));
  eng::SceneObject* top = AddArrow(*o, "ArrowUp", {0, kArrowDistance}, Arrow({0, 0}, {1, 1}, true));
  eng::SceneObject* down =
      AddArrow(*o, "ArrowDown", {0, -kArrowDistance}, Arrow({0, 1}, {1, 0}, true));
  // Stops before the component that reacts to touch, leaving a drawing with the same child
  // objects.
  if (!live) return o;
  auto* stick = o->AddComponent<UIJoystick>();
  stick->handle = knob->GetComponent<eng::RectTransform>();
  stick->radius = kKnobReach;
  stick->right = right;
  stick->left = left;
  stick->top = top;
  stick->down = down;
  return o;
}

eng::SceneObject* AddButton(eng::SceneObject& screen, const ButtonLook& look,
                            const ControlsData::Control& control,
                            const ControlSettings::Placement& at, bool live) {
  // Unlike the stick, a button takes control.size as its rectangle and only at.scale as its scale.
  // The label's font size therefore follows the player's scale but not the control's size.
  eng::SceneObject* o = UiObject(look.name, screen, at.anchor, at.centre, glm::vec2(control.size));
  o->transform().SetLocalScale(glm::vec3(at.scale, at.scale, 1.0f));
  AddImage(*o, Disc(), glm::vec4(look.colour, kRestAlpha), true);
  eng::SceneObject* label =
      UiObject(std::string(look.name) + "Label", *o, {0.5f, 0.5f}, {0, 0}, {control.size, 40});
  auto* text = label->AddComponent<eng::Text>();
  text->text = look.label;
  text->fontSize = 26;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = {1, 1, 1, 0.95f};
  // Keeps the word from taking the press meant for the disc under it.
  text->raycastTarget = false;
  if (!live) return o;
  // The engine's button gives the pressed look; UIButton raises the action.
  auto* pressedLook = o->AddComponent<eng::Button>();
  pressedLook->pressedColor = kPressedTint;
  auto* button = o->AddComponent<UIButton>();
  button->actionDown = look.action;
  button->actionUp = INPUTACTION::NONE;
  button->updateEveryFrame = look.holdsDefend;
  return o;
}

// Behind every other object of the canvas, so the HUD's buttons on that side
// still take their presses.
void AddFloatingZone(eng::SceneObject& canvas, UIJoystick& stick, bool mirrored) {
  const float width = ControlsData::Shipped().floatingZoneWidth;
  eng::SceneObject* zone =
      canvas.scene()->CreateObject(TouchControlsScreen::kFloatingStickZone, &canvas.transform());
  auto* rect = zone->AddComponent<eng::RectTransform>();
  // The width is a share of the canvas. At 0.4 the zone spans 0 to 0.4, or 0.6 to 1 when mirrored,
  // at full height.
  rect->SetAnchors(mirrored ? glm::vec2(1.0f - width, 0.0f) : glm::vec2(0.0f),
                   mirrored ? glm::vec2(1.0f) : glm::vec2(width, 1.0f));
  rect->sizeDelta = glm::vec2(0.0f);
  // Fully clear, yet still a pointer target: the image is there to receive touches, not to be
  // seen.
  AddImage(*zone, Disc(), glm::vec4(0.0f), true);
  zone->AddComponent<FloatingStickZone>()->joystick = &stick;
  zone->transform().SetAsFirstSibling();
}

}  // namespace

eng::SceneObject* TouchControlsScreen::Build(eng::SceneObject& canvas, UIManager& screens) {
  eng::SceneObject* screen = canvas.scene()->CreateObject(kName, &canvas.transform());
  auto* rect = screen->AddComponent<eng::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->sizeDelta = glm::vec2(0.0f);
  static const ControlsData builtIn = ControlsData::BuiltIn();
  for (const char* widget : kWidgets) {
    const ControlsData::Control* control = ControlsData::Shipped().Find(widget);
    // A widget that the shipped data does not list takes its built-in record. The result is
    // dereferenced next, so a name added to kWidgets needs a built-in record too.
    if (!control) control = builtIn.Find(widget);
    AddControl(*screen, *control, ControlSettings::PlacementOf(*control), true);
  }
  const ControlsData& data = ControlsData::Shipped();
  auto* fader = screen->AddComponent<TouchControlsFader>();
  fader->fadedAlpha = data.fadedAlpha;
  fader->seconds = data.fadeSeconds;
  // AddControl must have run for the joystick before this search. Without a stick there is nothing
  // for a floating zone to drive, and none is made.
  auto* stick = screen->GetComponentInChildren<UIJoystick>(true);
  if (stick && ControlSettings::FloatingStick()) {
    AddFloatingZone(canvas, *stick, ControlSettings::Mirrored());
  }
  canvas.AddComponent<ContactVibration>();
  screen->SetActive(false);
  screens.UIMenus.push_back({kName, screen});
  return screen;
}

eng::SceneObject* TouchControlsScreen::AddControl(eng::SceneObject& parent,
                                                  const ControlsData::Control& control,
                                                  const ControlSettings::Placement& at, bool live) {
  eng::SceneObject* o = nullptr;
  if (control.widget == kJoystick) {
    o = AddJoystick(parent, control, at, live);
  } else if (const ButtonLook* look = LookOf(control.widget)) {
    o = AddButton(parent, *look, control, at, live);
  }
  if (!o) return nullptr;
  auto* look = o->AddComponent<TouchControlLook>();
  // Comes after the control's pictures and label exist, and Capture goes before SetOpacity. Keep
  // both orders when adding parts to a control.
  look->Capture();
  look->SetOpacity(at.opacity);
  return o;
}

}  // namespace game
