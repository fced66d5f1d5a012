// Figures for the UI: listing a screenful of widgets for drawing, finding the
// widget under a finger, and listing the pressable widgets for a state dump.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Returns the RectTransform rather than the object, so a caller that wants to add graphics goes
// back through gameObject().
eng::RectTransform* Rect(eng::SceneObject* parent, const std::string& name, glm::vec2 position,
                         glm::vec2 size) {
  auto* rect = eng::CreateObject(name, &parent->transform())->AddComponent<eng::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// 50 labelled buttons over 50 panels: 100 widgets, 150 graphics.
struct Hud {
  eng::Engine engine;
  // Declared after engine because members are built in declaration order and this initializer
  // already uses the engine.
  eng::UiSystem& ui = engine.AddSystem<eng::UiSystem>();

  Hud() {
    eng::Time::Reset();
    eng::Screen::SetSize(1920, 1080);
    eng::SceneObject* canvas = eng::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    for (int i = 0; i < 50; ++i) {
      // Ten columns by five rows, 125 units apart; the integer division picks the row. For i = 37
      // that is column 7, row 3, so the centre is at (315, 95).
      const glm::vec2 at(-560.0f + (i % 10) * 125.0f, -280.0f + (i / 10) * 125.0f);
      Rect(canvas, "Panel" + std::to_string(i), at, {120, 120})
          ->gameObject()
          ->AddComponent<eng::Image>();
      eng::SceneObject* button =
          Rect(canvas, "Button" + std::to_string(i), at, {110, 60})->gameObject();
      button->AddComponent<eng::Image>();
      button->AddComponent<eng::Button>();
      // The label is the third graphic of each round, after the panel's and the button's images,
      // which makes 150 graphics for 50 rounds.
      auto* label =
          Rect(button, "Label", {0, 0}, {110, 60})->gameObject()->AddComponent<eng::Text>();
      label->text = "Level " + std::to_string(i + 1);
      label->fontSize = 24;
      label->alignment = eng::TextAnchor::MiddleCenter;
    }
  }
  // The screen size is static and outlives the Hud, so it is set again here for whatever runs next
  // in the process.
  ~Hud() { eng::Screen::SetSize(1280, 720); }
};

void BM_BuildDrawListOf100Widgets(benchmark::State& state) {
  Hud hud;
  eng::UiDrawList list;
  // One build before timing keeps first-time work, such as growing the list, out of the figures.
  hud.ui.BuildDrawList(list);
  for (auto _ : state) {
    hud.ui.BuildDrawList(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_BuildDrawListOf100Widgets)->Unit(benchmark::kMicrosecond);

void BM_TapOnOneOf100Widgets(benchmark::State& state) {
  Hud hud;
  // Looked up once, outside the timed loop. The name must be one that Hud gives out, Button0 to
  // Button49, since the result is dereferenced.
  const glm::vec2 at = eng::UiSystem::ScreenCenterOf(*eng::SceneObject::Find("Button37"));
  for (auto _ : state) {
    hud.ui.Deliver({eng::PointerEvent::Type::Down, 1, at});
    hud.ui.Deliver({eng::PointerEvent::Type::Up, 1, at});
  }
}
BENCHMARK(BM_TapOnOneOf100Widgets)->Unit(benchmark::kMicrosecond);

void BM_PressableNamesOf100Widgets(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) benchmark::DoNotOptimize(hud.ui.PressableNames());
}
BENCHMARK(BM_PressableNamesOf100Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
