/*
 * Builds the menus' widgets out of scene objects and draws their pictures in code. Object and
 * Stretch place a rectangle, Fill and Label put an image or text on it, and Panel, Button,
 * IconButton and Dialog are assembled from those. The pictures are computed texel by texel on
 * first use and kept in function statics, so widgets share a texture and differ by the image's
 * tint. Bind then connects a finished button to a component's operation.
 */
#include "game/content/MenuWidgets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/PanelTransition.h"

namespace game {

const glm::vec4 MenuWidgets::kPanel{0.13f, 0.15f, 0.23f, 0.97f};
const glm::vec4 MenuWidgets::kPanelEdge{1.0f, 0.62f, 0.08f, 1.0f};
const glm::vec4 MenuWidgets::kAccent{1.0f, 0.62f, 0.08f, 1.0f};
const glm::vec4 MenuWidgets::kHot{0.86f, 0.16f, 0.12f, 1.0f};
const glm::vec4 MenuWidgets::kQuiet{0.22f, 0.25f, 0.34f, 1.0f};
// White as a tint leaves a picture's own colours unchanged, which is why IconButton passes it for
// the icon.
const glm::vec4 MenuWidgets::kText{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 MenuWidgets::kDim{0.0f, 0.0f, 0.0f, 0.72f};

namespace {

using Coverage = std::function<float(glm::vec2 p)>;  // p in -1..1, y up

// The colour stays white throughout and only alpha carries the shape, so the image's tint decides
// the final colour. Coverage may return values outside 0 to 1, since they are clamped here.
std::shared_ptr<eng::Texture> Picture(int size, const Coverage& coverage) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = size;
  texture->rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples at texel centres and flips y, because row 0 is the top: at size 64 the first texel
      // is (-0.984, 0.984).
      const glm::vec2 p{(x + 0.5f) / size * 2.0f - 1.0f, 1.0f - (y + 0.5f) / size * 2.0f};
      const float a = glm::clamp(coverage(p), 0.0f, 1.0f);
      texture->rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
          static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return texture;
}

// Coverage of a box centred at c with half extents h, edges smoothed over a pixel.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 h, float pixels) {
  // The result is the depth inside the nearest edge, in texels when pixels is half the picture's
  // size: 0 on the edge, 1 one texel in. It is left unclamped so callers can negate it or combine
  // shapes with min and max.
  const glm::vec2 d = glm::abs(p - c) - h;
  return -std::max(d.x, d.y) * pixels;
}

// Signed distance to a rounded box (texels), negative inside.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // The box is shrunk by the radius and the radius taken off the distance again. Near a corner
  // both parts of d are positive and their length gives the round; elsewhere the larger part
  // decides.
  const glm::vec2 d = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

// Plate and PanelSprite fill this by position, so reordering the fields changes their look without
// a compile error.
struct PlateLook {
  int size;          // texels square
  float margin;      // texels of shadow around the body
  float radius;      // corner radius
  float top;         // body brightness at the top and the bottom
  float bottom;
  float rim;         // brightness of the rim, 2 texels
  float shadow;      // the shadow's darkness
};

// White-to-grey pictures tinted by the image's colour: the body darkens
// towards its foot, the rim frames it, and a soft shadow falls below it.
std::shared_ptr<eng::Texture> PlatePicture(const PlateLook& k) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = k.size;
  texture->rgba.assign(static_cast<std::size_t>(k.size * k.size * 4), 0);
  const float n = static_cast<float>(k.size);
  const glm::vec2 centre(n * 0.5f);
  // The margin comes off both sides: for Plate, 64 texels with a margin of 5 leave a body 54 wide.
  const glm::vec2 half(n * 0.5f - k.margin);
  for (int y = 0; y < k.size; ++y) {
    for (int x = 0; x < k.size; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      const float d = RoundedBox(p, centre, half, k.radius);
      // Half covered exactly on the outline, full half a texel inside and empty half a texel
      // outside, which smooths the edge.
      const float body = glm::clamp(0.5f - d, 0.0f, 1.0f);
      // Here y grows downwards, so subtracting from p.y moves the shadow down, by 2.25 texels for
      // a margin of 5. It fades to nothing one margin away from its own outline.
      const float fall = RoundedBox(p - glm::vec2(0, k.margin * 0.45f), centre, half, k.radius);
      const float shade = k.shadow * glm::clamp(1.0f - fall / k.margin, 0.0f, 1.0f);
      // Runs from 0 at the body's top to 1 at its foot; the smoothstep below holds the top
      // brightness for the first 35 percent.
      const float t = glm::clamp((p.y - k.margin) / (n - 2 * k.margin), 0.0f, 1.0f);
      float light = k.top + (k.bottom - k.top) * glm::smoothstep(0.35f, 1.0f, t);
      // This also holds outside the body, where it does no harm because body coverage falls to 0
      // there.
      if (d > -2.0f) light = k.rim;
      // Lays the body over a black shadow. Dividing by the combined alpha keeps the colour
      // unpremultiplied: body 0.5 over shade 0.4 gives alpha 0.7, and a light of 0.62 becomes 0.62
      // * 0.5 / 0.7 = 0.44. Fully transparent texels skip the division by zero.
      const float a = body + (1.0f - body) * shade;
      const float grey = a > 0.0f ? light * body / a : 0.0f;
      const auto at = static_cast<std::size_t>((y * k.size + x) * 4);
      const auto g = static_cast<std::uint8_t>(std::lround(glm::clamp(grey, 0.0f, 1.0f) * 255));
      texture->rgba[at] = texture->rgba[at + 1] = texture->rgba[at + 2] = g;
      texture->rgba[at + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return texture;
}

eng::Sprite Sliced(const std::shared_ptr<eng::Texture>& texture, float border, const char* name) {
  return {texture, {0, 0}, {1, 1}, name, glm::vec4(border)};
}

eng::Image* SlicedFill(eng::SceneObject& o, const eng::Sprite& sprite, const glm::vec4& colour,
                       bool takesPointers) {
  eng::Image* image = MenuWidgets::Fill(o, colour, takesPointers);
  image->sprite = sprite;
  image->type = eng::Image::Type::Sliced;
  return image;
}

}  // namespace

std::shared_ptr<eng::Font> MenuWidgets::DisplayFont() {
  static std::shared_ptr<eng::Font> font;
  // Separate from the font pointer so that a failed search is remembered too: it is neither
  // repeated nor logged again on later calls.
  static bool tried = false;
  if (tried) return font ? font : eng::Font::Default();
  tried = true;
  // The phone build carries its fonts among the data files.
  const std::filesystem::path shipped =
      eng::Resources::dataDirectory() / "fonts" / "BebasNeue-Bold.otf";
  // With an error code, exists reports trouble as false instead of throwing, and the search moves
  // on to the installed font's path.
  std::error_code error;
  const bool withData = std::filesystem::exists(shipped, error);
  const std::filesystem::path file = withData ? shipped : std::filesystem::path(kDisplayFontFile);
  if (withData || std::filesystem::exists(file, error)) font = eng::Font::Load(file);
  if (!font) {
    eng::Log::Error(fmt::format(
        "display font not found: {} (install fonts-bebas-neue); titles use the body font",
        file.string()));
  }
  return font ? font : eng::Font::Default();
}

eng::Text* MenuWidgets::Display(eng::Text* label) {
  const auto font = DisplayFont();
  // With the fallback face the label is left alone, since the enlargement only suits the display
  // face.
  if (font && font != eng::Font::Default()) {
    label->font = font;
    // Bebas's capitals stand taller and narrower than the body face's.
    label->fontSize *= 1.12f;
  }
  return label;
}

eng::Sprite MenuWidgets::Plate() {
  // The border of 20 takes in the margin of 5 and the corner radius of 12, so the rounded corners
  // lie outside the part that stretches. PanelSprite does the same with 30 against 8 + 16.
  static const auto texture = PlatePicture({64, 5, 12, 1.0f, 0.8f, 0.62f, 0.55f});
  return Sliced(texture, 20, "Plate");
}

eng::Sprite MenuWidgets::PanelSprite() {
  static const auto texture = PlatePicture({96, 8, 16, 0.82f, 0.55f, 1.0f, 0.6f});
  return Sliced(texture, 30, "Panel");
}

void MenuWidgets::AddTransition(eng::SceneObject& panel) {
  panel.AddComponent<PanelTransition>()->duration = kTransition;
}

eng::SceneObject* MenuWidgets::Canvas(eng::Scene& scene, const std::string& name,
                                      int sortingOrder) {
  eng::SceneObject* canvas = scene.CreateObject(name);
  canvas->AddComponent<eng::RectTransform>();
  auto* c = canvas->AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  // On any window shape the whole layout fits, and anchored widgets keep to the corners.
  c->screenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  return canvas;
}

eng::SceneObject* MenuWidgets::Object(const std::string& name, eng::SceneObject& parent,
                                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  // Both anchors share one point, so sizeDelta is the widget's actual size and does not follow the
  // parent's.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

eng::SceneObject* MenuWidgets::Stretch(const std::string& name, eng::SceneObject& parent) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners, sizeDelta is the difference from the parent's size; zero
  // means an exact fit.
  rect->sizeDelta = glm::vec2(0.0f);
  return o;
}

eng::Image* MenuWidgets::Fill(eng::SceneObject& o, const glm::vec4& colour, bool takesPointers) {
  auto* image = o.AddComponent<eng::Image>();
  image->color = colour;
  image->raycastTarget = takesPointers;
  return image;
}

// The accent bar is 56 units narrower than the panel, so a panel 600 wide gets a bar of 544. The
// panel itself takes pointers, which keeps presses from reaching what lies behind it.
eng::SceneObject* MenuWidgets::Panel(const std::string& name, eng::SceneObject& parent,
                                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* panel = Object(name, parent, anchor, position, size);
  SlicedFill(*panel, PanelSprite(), kPanel, true);
  // The accent bar sits inside the rim, below the rounded corners' curve.
  eng::SceneObject* bar =
      Object(name + "Edge", *panel, {0.5f, 1}, {0, -14}, {size.x - 2 * kGapL - 8, 5});
  Fill(*bar, kPanelEdge, false);
  return panel;
}

eng::Text* MenuWidgets::Label(const std::string& name, eng::SceneObject& parent,
                              const std::string& text, float fontSize, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, eng::TextAnchor alignment,
                              const glm::vec4& colour) {
  eng::SceneObject* o = Object(name, parent, anchor, position, size);
  auto* label = o->AddComponent<eng::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = colour;
  // Text lets pointers through, so a press on a caption reaches the button beneath it.
  label->raycastTarget = false;
  return label;
}

eng::SceneObject* MenuWidgets::Button(const std::string& name, eng::SceneObject& parent,
                                      const std::string& caption, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, const glm::vec4& colour,
                                      float fontSize) {
  eng::SceneObject* o = Object(name, parent, anchor, position, size);
  SlicedFill(*o, Plate(), colour, true);
  auto* button = o->AddComponent<eng::Button>();
  button->pressedColor = {0.72f, 0.72f, 0.72f, 1.0f};
  button->pressedScale = 0.95f;
  // The first child is the caption, so code can rewrite it (the shop's price).
  Display(Label(name + "Label", *o, caption, fontSize, {0.5f, 0.5f}, {0, 2}, size));
  return o;
}

eng::SceneObject* MenuWidgets::IconButton(const std::string& name, eng::SceneObject& parent,
                                          const std::string& caption, MenuIcons::Icon icon,
                                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                          const glm::vec4& colour) {
  // Relies on Button adding the caption as its first child; the icon has to be added after it.
  eng::SceneObject* o = Button(name, parent, caption, anchor, position, size, colour, 22);
  // The caption moves under the icon.
  auto* caption_ = o->transform().GetChild(0)->gameObject()->GetComponent<eng::RectTransform>();
  caption_->anchorMin = caption_->anchorMax = {0.5f, 0.0f};
  caption_->anchoredPosition = {0, kGapL - 2};
  caption_->sizeDelta = {size.x - kGapM, 30};
  // The icon gets the height left after 56 units for caption and gaps. A button 120 high has a 64
  // unit icon, centred 40 below the top edge. Heights of 56 or less leave no room for it.
  const float side = size.y - 2 * kGapL - kGapS;
  eng::SceneObject* picture =
      Object(name + "Icon", *o, {0.5f, 1.0f}, {0, -kGapS - side * 0.5f}, {side, side});
  Fill(*picture, kText, false)->sprite = MenuIcons::Get(icon);
  return o;
}

eng::SceneObject* MenuWidgets::Dialog(const std::string& name, eng::SceneObject& parent,
                                      const std::string& title, const std::string& message,
                                      glm::vec2 size) {
  eng::SceneObject* dialog = Stretch(name, parent);
  // The dimmer covers the parent and takes pointers, which is what blocks the widgets behind. It
  // must be added before the transition looks up the Image to fade.
  Fill(*dialog, kDim, true);
  eng::SceneObject* box = Panel(name + "Box", *dialog, {0.5f, 0.5f}, {0, 0}, size);
  Display(Label(name + "Title", *box, title, 46, {0.5f, 1}, {0, -60}, {size.x - 40, 60},
                eng::TextAnchor::MiddleCenter, kAccent));
  auto* transition = dialog->AddComponent<PanelTransition>();
  transition->duration = kTransition;
  transition->grow = box;
  transition->fade = dialog->GetComponent<eng::Image>();
  Label(name + "Message", *box, message, 30, {0.5f, 0.5f}, {0, 20}, {size.x - 80, 110});
  // Hidden only once the box, title, message and transition are in place; whoever opens the dialog
  // activates it.
  dialog->SetActive(false);
  return dialog;
}

// The button object must carry an eng::Button, as its result is used unchecked. The handler keeps
// copies of the operation name and argument, and tests the reference to the receiver at each
// click.
void MenuWidgets::Bind(eng::SceneObject& button, eng::Component& receiver,
                       const std::string& operation, eng::MessageArg arg) {
  eng::Ref<eng::Component> target(&receiver);
  button.GetComponent<eng::Button>()->onClick.Subscribe([target, operation, arg] {
    if (target) target->CallOperation(operation, arg);
  });
}

eng::Sprite MenuWidgets::Padlock(bool open) {
  static const auto closed = Picture(96, [](glm::vec2 p) {
    const float body = Box(p, {0, -0.3f}, {0.62f, 0.45f}, 48);
    // Min intersects two shapes: inside radius 0.5 and outside 0.32 leaves a ring. Max, used
    // further down, joins shapes.
    const float ring = std::min((0.5f - glm::length(p - glm::vec2(0, 0.2f))) * 48,
                                (glm::length(p - glm::vec2(0, 0.2f)) - 0.32f) * 48);
    // Keeps the ring's upper part; -1 counts as empty. The legs below span 0.32 to 0.5 on either
    // side, matching the ring's thickness.
    const float shackle = p.y > 0.1f ? ring : -1.0f;
    const float legs = std::max(Box(p, {-0.41f, 0.1f}, {0.09f, 0.12f}, 48),
                                Box(p, {0.41f, 0.1f}, {0.09f, 0.12f}, 48));
    // A negated box is positive outside itself, so the min with the body cuts the keyhole out.
    const float hole = -Box(p, {0, -0.3f}, {0.08f, 0.16f}, 48);
    return std::max(std::min(body, hole), std::max(shackle, legs));
  });
  static const auto opened = Picture(96, [](glm::vec2 p) {
    const float body = Box(p, {0, -0.3f}, {0.62f, 0.45f}, 48);
    const glm::vec2 c{0.35f, 0.35f};
    // The same ring, moved up and right. Only its right end gets a leg, so the left end hangs free
    // above the body.
    const float ring =
        std::min((0.5f - glm::length(p - c)) * 48, (glm::length(p - c) - 0.32f) * 48);
    const float shackle = p.y > 0.3f ? ring : -1.0f;
    const float leg = Box(p, {0.76f, 0.22f}, {0.09f, 0.14f}, 48);
    return std::max(body, std::max(shackle, leg));
  });
  return {open ? opened : closed, {0, 0}, {1, 1}, open ? "PadlockOpen" : "Padlock"};
}

eng::Sprite MenuWidgets::ArrowSprite(bool right) {
  static const auto texture = Picture(64, [](glm::vec2 p) {
    // Two half-planes meet here: a slanted pair of edges closing to a tip at x = 1, and a straight
    // back at x = -0.8.
    return std::min((0.8f - std::abs(p.y) - p.x * 0.8f) * 32.0f, (p.x + 0.8f) * 32.0f);
  });
  // The left arrow reuses the texture with its horizontal coordinates swapped, which mirrors it
  // without a second picture.
  return right ? eng::Sprite{texture, {0, 0}, {1, 1}, "ArrowRight"}
               : eng::Sprite{texture, {1, 0}, {0, 1}, "ArrowLeft"};
}

eng::Sprite MenuWidgets::Frame() {
  static const auto texture = Picture(128, [](glm::vec2 p) {
    const float outer = Box(p, {0, 0}, {0.98f, 0.98f}, 64);
    const float inner = -Box(p, {0, 0}, {0.88f, 0.88f}, 64);
    // The outer box minus the inner one leaves a band 0.1 wide, or 6.4 texels at this size, with a
    // transparent middle.
    return std::min(outer, inner);
  });
  return {texture, {0, 0}, {1, 1}, "Frame"};
}

}  // namespace game
