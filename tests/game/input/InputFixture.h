#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameFixture.h"
#include "game/input/InputManager.h"

namespace game_testing {

// A game scene with a UI system, a 1280x720 canvas and a recorder of what
// the input manager's events carry. Keys set between two frames count as
// pressed in the next one, as the platform's loop feeds them.
class InputFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    eng::Input::Reset();
    eng::Input::BeginFrame();
    eng::Screen::SetSize(1280, 720);
    ui = &engine->AddSystem<eng::UiSystem>();
    engine->BeginBuild();
    canvas = Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    engine->EndBuild();
    game::InputManager::onInputEvent.Subscribe([this](glm::vec2 d) { dirs.push_back(d); });
    game::InputManager::onCombatInputEvent.Subscribe([this](game::INPUTACTION a) {
      actions.push_back(a);
      actionFrames.push_back(eng::Time::frameCount);
    });
  }
  void TearDown() override {
    GameFixture::TearDown();
    eng::Input::Reset();
    eng::Screen::SetSize(1280, 720);
  }

  void Frame(int frames = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
      engine->Frame(dt);
      eng::Input::BeginFrame();
    }
  }
  void ClearRecords() {
    dirs.clear();
    actions.clear();
    actionFrames.clear();
  }

  game::InputManager* MakeInputManager() {
    engine->BeginBuild();
    auto* manager = Create("InputManager")->AddComponent<game::InputManager>();
    engine->EndBuild();
    return manager;
  }

  // A rectangle anchored at the canvas centre, `position` canvas units away.
  eng::RectTransform* MakeRect(const std::string& name, eng::SceneObject* parent,
                               glm::vec2 position, glm::vec2 size) {
    eng::SceneObject* o = Create(name, parent);
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    o->AddComponent<eng::Image>();
    return rect;
  }

  // Window pixels of a point `offset` canvas units from the canvas centre.
  static glm::vec2 At(glm::vec2 offset) { return {640.0f + offset.x, 360.0f - offset.y}; }

  void Down(int id, glm::vec2 p) { ui->Deliver({eng::PointerEvent::Type::Down, id, p}); }
  void Move(int id, glm::vec2 p) { ui->Deliver({eng::PointerEvent::Type::Move, id, p}); }
  void Up(int id, glm::vec2 p) { ui->Deliver({eng::PointerEvent::Type::Up, id, p}); }

  eng::UiSystem* ui = nullptr;
  eng::SceneObject* canvas = nullptr;
  std::vector<glm::vec2> dirs;
  std::vector<game::INPUTACTION> actions;
  std::vector<int> actionFrames;
};

}  // namespace game_testing
