/*
 * Gives UI tests a running engine, a canvas and short ways to build widgets and send them pointer
 * events. Widgets are built under the canvas or under each other, then Down, Move and Up deliver
 * events at once, while Frame runs a whole engine step that also drains the input queue.
 * PointerProbe is put on a widget to record what arrives there.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Counts what a widget receives, like a game's joystick would.
class PointerProbe : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IDragHandler {
 public:
  struct Call {
    std::string what;
    int pointerId;
    glm::vec2 position;
    glm::vec2 delta;
  };
  std::vector<Call> calls;

  void OnPointerDown(eng::PointerEventData& e) override { Record("down", e); }
  void OnPointerUp(eng::PointerEventData& e) override { Record("up", e); }
  void OnDrag(eng::PointerEventData& e) override { Record("drag", e); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }

 private:
  // Copies the values out of the event, so the record stays as it was on arrival. Tests index
  // calls by that order.
  void Record(const char* what, const eng::PointerEventData& e) {
    calls.push_back({what, e.pointerId, e.position, e.delta});
  }
};

// An engine with a UI system and one canvas at the reference resolution;
// objects are built like a scene builds them (Awake once the build ends).
class UiFixture : public ::testing::Test {
 protected:
  // Time, input and screen are global and outlive a test, unlike the engine, which is new with
  // each fixture object.
  void SetUp() override {
    eng::Time::Reset();
    eng::Input::Reset();
    eng::Screen::SetSize(1280, 720);
    canvas = MakeCanvas("Canvas");
  }

  void TearDown() override {
    eng::Screen::SetSize(1280, 720);
    eng::Screen::SetSafeInsets(glm::vec4(0.0f));
  }

  eng::SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine.BeginBuild();
    eng::SceneObject* o = eng::CreateObject(name);
    o->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    engine.EndBuild();
    return o;
  }

  // A rectangle anchored at its parent's centre (or where `anchor` says).
  eng::RectTransform* MakeRect(const std::string& name, eng::SceneObject* parent,
                               glm::vec2 position, glm::vec2 size,
                               glm::vec2 anchor = glm::vec2(0.5f)) {
    engine.BeginBuild();
    eng::SceneObject* o = eng::CreateObject(name, &parent->transform());
    auto* rect = o->AddComponent<eng::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its full size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    engine.EndBuild();
    return rect;
  }

  eng::Image* MakeImage(const std::string& name, eng::SceneObject* parent, glm::vec2 position,
                        glm::vec2 size) {
    eng::RectTransform* rect = MakeRect(name, parent, position, size);
    return rect->gameObject()->AddComponent<eng::Image>();
  }

  eng::Button* MakeButton(const std::string& name, eng::SceneObject* parent, glm::vec2 position,
                          glm::vec2 size, int* clicks = nullptr) {
    // The build opened in MakeRect nests in this one, which stays open until the image, the button
    // and the click handler are in place.
    engine.BeginBuild();
    eng::SceneObject* o = MakeRect(name, parent, position, size)->gameObject();
    o->AddComponent<eng::Image>();
    auto* button = o->AddComponent<eng::Button>();
    // The handler keeps the pointer, so the counter must live as long as clicks can come.
    if (clicks) button->onClick.Subscribe([clicks] { ++*clicks; });
    engine.EndBuild();
    return button;
  }

  void Down(int id, glm::vec2 p) { ui.Deliver({eng::PointerEvent::Type::Down, id, p}); }
  void Move(int id, glm::vec2 p) { ui.Deliver({eng::PointerEvent::Type::Move, id, p}); }
  void Up(int id, glm::vec2 p) { ui.Deliver({eng::PointerEvent::Type::Up, id, p}); }

  void Frame() { engine.Frame(1.0f / 60.0f); }

  // Must stay above ui, because members are initialised in the order of declaration and ui is made
  // by calling engine.
  eng::Engine engine;
  eng::UiSystem& ui = engine.AddSystem<eng::UiSystem>();
  eng::SceneObject* canvas = nullptr;
};

}  // namespace uitest
