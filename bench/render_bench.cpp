// A fight-sized frame under Mesa's software renderer: the game's arena, the
// game's own skinned fighters (none, 18, or a crowd of 200), the same bodies
// left unposed (drawn as plain meshes: what skinning costs), or as many of the
// older plain figures of ten rigid parts, and 100 UI quads, most of them text,
// at 1280x720 on an OpenGL 3.3 core context with a pbuffer (EGL, as SDL's
// offscreen driver makes it), the 3D view at a render scale. Reports the
// median frame time (the goal is 16 ms on two cores), the draw calls and
// triangles per frame.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameFence.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
// The render tests' pbuffer context (tests/ is on the bench include path).
#include "engine/core/Resources.h"
#include "engine/render/GlContext.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterFigureDetail.h"
#include "game/content/FighterLook.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPhoneWidth = 2402;  // 915x412 points at 2.625 pixels each
constexpr int kPhoneHeight = 1082;

// What stands in the ring: the game's skinned fighter, the same body unposed
// (a plain mesh at its rest pose: no joints, and one instanced call for all),
// or the older figure of ten rigid parts.
enum class FigureKind { kSkinned = 0, kUnposed = 1, kTenParts = 2 };

// The game's own figure, as a match draws it, in a colour of its own.
void AddFigure(eng::Scene& scene, glm::vec3 at, glm::vec4 color, bool posed = true) {
  eng::SceneObject* root = scene.CreateObject("Figure");
  root->transform().SetPosition(at);
  root->transform().SetRotation(eng::Rotation::Euler(0.0f, at.x * 20.0f, 0.0f));
  game::FighterLook look;
  look.primary = color;
  game::FighterFigure::Build(*root, look);
  if (!posed) root->GetComponent<eng::MeshRenderer>()->joints.clear();
}

// Ten parts of the game figure's shapes and detail, standing: a torso, a head
// and two segments per limb, each its own renderer.
void AddTenPartFigure(eng::Scene& scene, glm::vec3 at, glm::vec4 color) {
  static const game::FighterFigureDetail detail = game::FighterFigureDetail::Load();
  static const auto box = eng::Mesh::Box();
  static const auto ball = detail.Ball();
  static const auto limb = detail.Limb();
  struct Piece {
    const std::shared_ptr<eng::Mesh>* mesh;
    glm::vec3 offset;
    glm::vec3 scale;
  };
  const Piece pieces[] = {
      {&box, {0, 1.2f, 0}, {0.5f, 0.6f, 0.27f}},
      {&ball, {0, 1.68f, 0}, {0.24f, 0.27f, 0.25f}},
      {&limb, {-0.32f, 1.3f, 0}, {0.13f, 0.15f, 0.13f}},
      {&limb, {0.32f, 1.3f, 0}, {0.13f, 0.15f, 0.13f}},
      {&limb, {-0.34f, 1.0f, 0}, {0.11f, 0.13f, 0.11f}},
      {&limb, {0.34f, 1.0f, 0}, {0.11f, 0.13f, 0.11f}},
      {&limb, {-0.12f, 0.7f, 0}, {0.16f, 0.2f, 0.16f}},
      {&limb, {0.12f, 0.7f, 0}, {0.16f, 0.2f, 0.16f}},
      {&limb, {-0.12f, 0.25f, 0}, {0.13f, 0.19f, 0.13f}},
      {&limb, {0.12f, 0.25f, 0}, {0.13f, 0.19f, 0.13f}},
  };
  eng::SceneObject* root = scene.CreateObject("Figure");
  root->transform().SetPosition(at);
  root->transform().SetRotation(eng::Rotation::Euler(0.0f, at.x * 20.0f, 0.0f));
  for (const Piece& piece : pieces) {
    eng::SceneObject* part = eng::CreateObject("Part", &root->transform());
    part->transform().SetLocalPosition(piece.offset);
    part->transform().SetLocalScale(piece.scale);
    auto* renderer = part->AddComponent<eng::MeshRenderer>();
    renderer->mesh = *piece.mesh;
    renderer->material.color = color;
  }
}

glm::vec3 FigurePlace(int i, int figures) {
  if (figures <= 18) return {-5.0f + (i % 6) * 2.0f, 0.0f, -4.0f + (i / 6) * 3.5f};
  return {-11.4f + (i % 20) * 1.2f, 0.0f, -7.0f + (i / 20) * 1.5f};
}

void BuildScene(eng::Scene& scene, int figures, FigureKind kind) {
  game::ArenaBuilder::Build(scene);
  for (int i = 0; i < figures; ++i) {
    const float shade = static_cast<float>(i % 18);
    const glm::vec4 color(0.2f + 0.04f * shade, 0.3f, 0.9f - 0.04f * shade, 1.0f);
    if (kind == FigureKind::kTenParts) {
      AddTenPartFigure(scene, FigurePlace(i, figures), color);
    } else {
      AddFigure(scene, FigurePlace(i, figures), color, kind == FigureKind::kSkinned);
    }
  }
  eng::SceneObject* eye = scene.CreateObject("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().SetPosition({0.0f, 7.0f, 14.0f});
  eye->transform().LookAt({0.0f, 0.5f, 0.0f});
  eye->AddComponent<eng::Camera>();
}

eng::Texture NoiseTexture(int size, std::uint8_t seed) {
  eng::Texture texture;
  texture.width = texture.height = size;
  texture.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (std::size_t i = 0; i < texture.rgba.size(); ++i) {
    texture.rgba[i] = static_cast<std::uint8_t>((i * 37 + seed * 11 + (i >> 9)) & 0xff);
  }
  return texture;
}

// Sixteen buttons of a panel and a five-letter label, then four icons: 100 quads.
void BuildUi(eng::UiDrawList& ui, const eng::Texture& atlas, const eng::Texture& iconA,
             const eng::Texture& iconB) {
  for (int b = 0; b < 16; ++b) {
    glm::vec2 at(40.0f + (b % 4) * 300.0f, 40.0f + (b / 4) * 160.0f);
    ui.Add({at, at + glm::vec2(260.0f, 90.0f), {0, 0}, {1, 1}, {0.1f, 0.1f, 0.1f, 0.6f}, nullptr});
    for (int g = 0; g < 5; ++g) {
      glm::vec2 glyph = at + glm::vec2(30.0f + g * 40.0f, 25.0f);
      glm::vec2 uv(g * 0.06f, b * 0.06f);
      ui.Add({glyph, glyph + glm::vec2(32.0f, 40.0f), uv, uv + glm::vec2(0.06f), glm::vec4(1),
              &atlas});
    }
  }
  for (int i = 0; i < 4; ++i) {
    glm::vec2 at(1100.0f, 60.0f + i * 150.0f);
    ui.Add({at, at + glm::vec2(120.0f), {0, 0}, {1, 1}, glm::vec4(1), i % 2 ? &iconB : &iconA});
  }
}

// Frames of a scene made by `build` at a size and render scale, with the UI
// quads over it; `paced` as below.
template <class Build>
void Frames(benchmark::State& state, int width, int height, float scale, bool paced,
            Build&& build) {
  std::string error;
  auto gl = eng::test::GlContext::Create(eng::test::GlApi::Core33, width, height, error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  eng::Time::Reset();
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  auto engine = std::make_unique<eng::Engine>();
  build(engine->activeScene());
  eng::Renderer& renderer = engine->AddSystem<eng::Renderer>();
  renderer.SetViewportSize(width, height);
  renderer.SetRenderScale(scale);
  eng::Texture atlas = NoiseTexture(512, 1), iconA = NoiseTexture(64, 2),
               iconB = NoiseTexture(64, 3);
  eng::UiDrawList ui;
  BuildUi(ui, atlas, iconA, iconB);

  // Alone: each frame finished before the next begins, the whole frame's cost.
  // Paced: as the game's window paces them (FrameFence after each swap), one
  // frame drawn behind the calls of the next; the time is from one frame's
  // end of calls to the next's, which is the rate a player sees.
  eng::FrameFence fence;
  std::vector<double> frames;
  const std::clock_t cpuStart = std::clock();  // all threads: llvmpipe rasterises on its own
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!paced) start = std::chrono::steady_clock::now();
    renderer.Render(ui);
    if (paced) {
      fence.FrameSwapped();
    } else {
      glFinish();  // llvmpipe draws behind the calls; count the whole frame
    }
    const auto end = std::chrono::steady_clock::now();
    std::chrono::duration<double> took = end - start;
    start = end;
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1e3);
  }
  glFinish();
  fence.Release();
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  const eng::RenderStats& stats = renderer.stats();
  state.counters["median_ms"] = frames[frames.size() / 2];
  // Busy machines stretch the wall time; the work done per frame stays.
  state.counters["cpu_ms_all_threads"] = 1e3 * static_cast<double>(std::clock() - cpuStart) /
                                         CLOCKS_PER_SEC / static_cast<double>(frames.size());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["meshes"] = stats.meshesDrawn;
  state.counters["ui_quads"] = stats.uiQuads;
  state.counters["triangles"] = stats.triangles;
  state.counters["render_scale"] = stats.renderScale;
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  engine.reset();
}

void BM_FightFrame(benchmark::State& state) {
  Frames(state, kWidth, kHeight, static_cast<float>(state.range(2)) / 100.0f, state.range(3) != 0,
         [&](eng::Scene& scene) {
           BuildScene(scene, static_cast<int>(state.range(0)),
                      static_cast<FigureKind>(state.range(1)));
         });
}
// The figure: 0 the game's skinned one, 1 the same unposed, 2 the plain one of
// ten rigid parts. Skinning's cost is the first against the second.
BENCHMARK(BM_FightFrame)
    ->ArgNames({"figures", "skinned0_unposed1_tenparts2", "scale_pct", "paced"})
    ->ArgsProduct({{0, 18, 200}, {0}, {100, 50}, {0, 1}})
    ->ArgsProduct({{200}, {1, 2}, {100, 50}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

// The hall through the fight's camera: the ring and hall alone, the crowd
// alone, or the whole scene (both and six fighters), at 1280x720 and at a
// phone's 915x412 points at 2.625 pixels each, the 3D view at a render scale.
enum class HallPart { kArena, kCrowd, kWhole };

void BM_HallFrame(benchmark::State& state) {
  const auto part = static_cast<HallPart>(state.range(0));
  const bool phone = state.range(1) != 0;
  const float scale = static_cast<float>(state.range(2)) / 100.0f;
  Frames(state, phone ? kPhoneWidth : kWidth, phone ? kPhoneHeight : kHeight, scale, false,
         [&](eng::Scene& scene) {
    if (part != HallPart::kCrowd) game::ArenaBuilder::BuildRingAndHall(scene);
    if (part != HallPart::kArena) game::ArenaBuilder::BuildCrowd(scene);
    if (part == HallPart::kWhole) {
      for (int i = 0; i < 6; ++i) {
        AddFigure(scene, {-3.0f + 1.2f * static_cast<float>(i), 0.0f, (i % 2) ? 0.8f : -0.8f},
                  {0.2f + 0.1f * static_cast<float>(i), 0.3f, 0.8f, 1.0f});
      }
    }
    eng::SceneObject* eye = scene.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0.0f, 3.2f, 8.5f});
    eye->transform().LookAt({0.0f, 0.3f, 0.0f});
    eye->AddComponent<eng::Camera>()->fieldOfView = 42.0f;
  });
}
BENCHMARK(BM_HallFrame)
    ->ArgNames({"part_arena0_crowd1_whole2", "phone", "scale_pct"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {100}})
    ->ArgsProduct({{2}, {1}, {70}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
