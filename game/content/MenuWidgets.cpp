#include "game/content/MenuWidgets.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

const glm::vec4 MenuWidgets::kPanel{0.06f, 0.07f, 0.11f, 0.96f};
const glm::vec4 MenuWidgets::kPanelEdge{1.0f, 0.62f, 0.08f, 1.0f};
const glm::vec4 MenuWidgets::kAccent{1.0f, 0.62f, 0.08f, 1.0f};
const glm::vec4 MenuWidgets::kHot{0.86f, 0.16f, 0.12f, 1.0f};
const glm::vec4 MenuWidgets::kQuiet{0.22f, 0.25f, 0.34f, 1.0f};
const glm::vec4 MenuWidgets::kText{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 MenuWidgets::kDim{0.0f, 0.0f, 0.0f, 0.72f};

namespace {

using Coverage = std::function<float(glm::vec2 p)>;  // p in -1..1, y up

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

// Coverage of a box centred at c with half extents h, edges smoothed over a pixel.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 h, float pixels) {
  const glm::vec2 d = glm::abs(p - c) - h;
  return -std::max(d.x, d.y) * pixels;
}

}  // namespace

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
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

eng::SceneObject* MenuWidgets::Stretch(const std::string& name, eng::SceneObject& parent) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->sizeDelta = glm::vec2(0.0f);
  return o;
}

eng::Image* MenuWidgets::Fill(eng::SceneObject& o, const glm::vec4& colour, bool takesPointers) {
  auto* image = o.AddComponent<eng::Image>();
  image->color = colour;
  image->raycastTarget = takesPointers;
  return image;
}

eng::SceneObject* MenuWidgets::Panel(const std::string& name, eng::SceneObject& parent,
                                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* panel = Object(name, parent, anchor, position, size);
  Fill(*panel, kPanel, true);
  eng::SceneObject* bar = Object(name + "Edge", *panel, {0.5f, 1}, {0, -3}, {size.x, 6});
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
  label->raycastTarget = false;
  return label;
}

eng::SceneObject* MenuWidgets::Button(const std::string& name, eng::SceneObject& parent,
                                      const std::string& caption, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, const glm::vec4& colour,
                                      float fontSize) {
  eng::SceneObject* o = Object(name, parent, anchor, position, size);
  Fill(*o, colour, true);
  auto* button = o->AddComponent<eng::Button>();
  button->pressedColor = {0.7f, 0.7f, 0.7f, 1.0f};
  // The first child is the caption, so code can rewrite it (the shop's price).
  Label(name + "Label", *o, caption, fontSize, {0.5f, 0.5f}, {0, 0}, size);
  return o;
}

eng::SceneObject* MenuWidgets::Dialog(const std::string& name, eng::SceneObject& parent,
                                      const std::string& title, const std::string& message,
                                      glm::vec2 size) {
  eng::SceneObject* dialog = Stretch(name, parent);
  Fill(*dialog, kDim, true);
  eng::SceneObject* box = Panel(name + "Box", *dialog, {0.5f, 0.5f}, {0, 0}, size);
  Label(name + "Title", *box, title, 46, {0.5f, 1}, {0, -60}, {size.x - 40, 60},
        eng::TextAnchor::MiddleCenter, kAccent);
  Label(name + "Message", *box, message, 30, {0.5f, 0.5f}, {0, 20}, {size.x - 80, 110});
  dialog->SetActive(false);
  return dialog;
}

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
    const float ring = std::min((0.5f - glm::length(p - glm::vec2(0, 0.2f))) * 48,
                                (glm::length(p - glm::vec2(0, 0.2f)) - 0.32f) * 48);
    const float shackle = p.y > 0.1f ? ring : -1.0f;
    const float legs = std::max(Box(p, {-0.41f, 0.1f}, {0.09f, 0.12f}, 48),
                                Box(p, {0.41f, 0.1f}, {0.09f, 0.12f}, 48));
    const float hole = -Box(p, {0, -0.3f}, {0.08f, 0.16f}, 48);
    return std::max(std::min(body, hole), std::max(shackle, legs));
  });
  static const auto opened = Picture(96, [](glm::vec2 p) {
    const float body = Box(p, {0, -0.3f}, {0.62f, 0.45f}, 48);
    const glm::vec2 c{0.35f, 0.35f};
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
    return std::min((0.8f - std::abs(p.y) - p.x * 0.8f) * 32.0f, (p.x + 0.8f) * 32.0f);
  });
  return right ? eng::Sprite{texture, {0, 0}, {1, 1}, "ArrowRight"}
               : eng::Sprite{texture, {1, 0}, {0, 1}, "ArrowLeft"};
}

eng::Sprite MenuWidgets::Frame() {
  static const auto texture = Picture(128, [](glm::vec2 p) {
    const float outer = Box(p, {0, 0}, {0.98f, 0.98f}, 64);
    const float inner = -Box(p, {0, 0}, {0.88f, 0.88f}, 64);
    return std::min(outer, inner);
  });
  return {texture, {0, 0}, {1, 1}, "Frame"};
}

}  // namespace game
