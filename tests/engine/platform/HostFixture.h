/*
 * Gives the host tests a small scene, probes that record what reaches the game, and a fixture that
 * builds and runs a GameHost on them. RegisterHostScene() stores a builder under the name
 * "HostTest", and Headless() names that scene as the first one to load. Buttons and the input
 * probe report through the log, which the fixture captures; the joystick probe keeps its calls in
 * a vector. SetUp and TearDown clear the input, Prefs and quit state that tests would otherwise
 * pass on to each other.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/GameHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hosttest {

// An on-screen joystick as the game's would see it: every pointer call, in order.
class JoystickProbe : public eng::Component,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IDragHandler {
 public:
  struct Call {
    std::string what;
    int pointerId;
    glm::vec2 position;
  };
  std::vector<Call> calls;

  void OnPointerDown(eng::PointerEventData& e) override {
    calls.push_back({"down", e.pointerId, e.position});
  }
  void OnPointerUp(eng::PointerEventData& e) override {
    calls.push_back({"up", e.pointerId, e.position});
  }
  void OnDrag(eng::PointerEventData& e) override {
    calls.push_back({"drag", e.pointerId, e.position});
  }
};

// Logs what the keyboard and the buttons did, as game code reads them.
class InputProbe : public eng::Component {
 public:
  void Update() override {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) eng::Log::Info("probe: back");
  }
};

// Makes a child of the canvas with a place, a size and an image. Position is an offset from the
// canvas middle with y upwards, so (-450, -200) is left of it and below. The scene creates the
// object; callers just borrow the pointer.
inline eng::SceneObject* Widget(eng::Scene& scene, eng::SceneObject* canvas,
                                const std::string& name, glm::vec2 position, glm::vec2 size) {
  eng::SceneObject* o = scene.CreateObject(name, &canvas->transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  o->AddComponent<eng::Image>();
  return o;
}

inline eng::SceneObject* ButtonWidget(eng::Scene& scene, eng::SceneObject* canvas,
                                      const std::string& name, glm::vec2 position) {
  eng::SceneObject* o = Widget(scene, canvas, name, position, {160, 100});
  eng::Button* button = o->AddComponent<eng::Button>();
  // The name is captured by value because the click comes long after this function's reference
  // parameter is gone.
  button->onClick.Subscribe([name] { eng::Log::Info("clicked " + name); });
  return o;
}

// "HostTest": a canvas at the reference resolution with a play button in the
// middle, a punch button to the right, a joystick to the left, and a source
// that plays a short clip at once.
inline void RegisterHostScene() {
  // The builder runs when the scene is loaded, not here, so it captures nothing and builds a fresh
  // scene each time.
  eng::SceneManager::Register("HostTest", [](eng::Scene& scene) {
    eng::SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    ButtonWidget(scene, canvas, "PlayButton", {0, 0});
    ButtonWidget(scene, canvas, "PunchButton", {450, -200});
    Widget(scene, canvas, "Joystick", {-450, -200}, {200, 200})->AddComponent<JoystickProbe>();
    scene.CreateObject("Probe")->AddComponent<InputProbe>();
    auto* source = scene.CreateObject("Crowd")->AddComponent<eng::AudioSource>();
    source->clip = std::make_shared<eng::AudioClip>("crowd", 1, std::vector<float>(4800, 0.1f));
    source->playOnAwake = true;
  });
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterHostScene();
    eng::Prefs::Close();
    eng::Input::Reset();
  }
  void TearDown() override {
    // The host goes first, while the input and Prefs state it may use is still in place.
    host.reset();
    eng::Application::ResetQuit();
    eng::Input::Reset();
    eng::Prefs::Close();
  }

  // Options for a run without a window, with dumps sent to the fixture's stream. The script text
  // is set even when empty; a test that wants a stream, a time limit or no script must reset it.
  eng::HostOptions Headless(const std::string& script) {
    eng::HostOptions o;
    o.headless = true;
    o.firstScene = "HostTest";
    o.scriptText = script;
    o.touchBindingsFile = std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json";
    o.out = &out;
    return o;
  }

  // Keeps the host after the run so that a test can still look at its state. The new host is built
  // before an old one is destroyed, so a test that runs several calls host.reset() in between.
  int Run(eng::HostOptions options) {
    host = std::make_unique<eng::GameHost>(std::move(options));
    return host->Run();
  }

  // The host holds a pointer to this stream. Members are destroyed in reverse order, so the stream
  // and the log, declared first, outlive it.
  std::ostringstream out;
  eng::LogCapture log;
  std::unique_ptr<eng::GameHost> host;
};

}  // namespace hosttest
