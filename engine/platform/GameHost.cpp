/*
 * Carries one run from its options to its exit code. Start checks the script and the scene, opens
 * a window unless the run is headless, and builds the engine; Run then drives the frames through
 * one of two backends, with BeforeFrame deciding ahead of each whether to go on. Finish writes the
 * run's files and settles exitCode_, which a failing script may have set already. Scripts act on
 * the game through the ScriptHost methods, which pass their requests to the UI bridge, Input, the
 * renderer and Application.
 */
#include "engine/platform/GameHost.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FrameHooks.h"
#include "engine/platform/FrameLog.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/SdlBackend.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/StandardInput.h"
#include "engine/platform/StateDump.h"
#include "engine/platform/TouchEmulation.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Run time is a sum of frame times and can land a rounding error short of its mark. With a limit
// of 5 s, a clock at 4.9999999 already counts as there, so no extra frame runs.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kDefaultHeadlessSeconds = 5.0;
}  // namespace

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {}

// The backend holds references to the engine and the window, so it goes first. The engine is reset
// by hand because ui_ is declared after it and would otherwise be destroyed before it.
GameHost::~GameHost() {
  backend_.reset();
  engine_.reset();
  // The opener and the seen flag are static and outlive this object; they are put back so that a
  // later run in the same process does not inherit them.
  if (!options_.headless) Application::SetUrlOpener(nullptr);
  Screen::SetSeen(true);
}

std::optional<int> GameHost::Start() {
  // The script and the scene name are checked before any window opens, so a mistyped command line
  // fails without one flashing up.
  if (!LoadScript()) return 2;
  if (!SceneManager::IsRegistered(options_.firstScene)) {
    Log::Error(fmt::format("no scene named '{}'", options_.firstScene));
    return 2;
  }
  if (!options_.headless && !OpenWindow()) return 1;
  // Without a time limit, a script or a screenshot, nothing here would end a headless run, so it
  // gets a limit.
  if (options_.headless && !options_.seconds && !script_ && options_.screenshotFile.empty()) {
    options_.seconds = kDefaultHeadlessSeconds;
  }
  Time::Reset();
  // The quit request is static: one left by an earlier run in this process would stop this one
  // before its first frame.
  Application::ResetQuit();
  // The size has to be set before AddSystems, since AddRenderer takes the viewport from Screen. A
  // window run has set it in OpenWindow.
  if (options_.headless) Screen::SetSize(1280, 720);
  Screen::SetSafeInsets(options_.safeInsets);
  engine_ = std::make_unique<Engine>();
  AddSystems();
  StartTouchEmulation();
  engine_->LoadSceneNow(options_.firstScene);
  // Installed last: until here a signal has its usual effect and ends a slow start at once, and a
  // start that fails leaves the handlers alone.
  signals_ = std::make_unique<QuitSignals>();
  started_ = true;
  return std::nullopt;
}

// A script file's text replaces scriptText, and `-` replaces scriptStream. A stream and a text can
// both be present, and the runner then gets both.
bool GameHost::LoadScript() {
  std::istream* follow = options_.scriptStream;
  std::optional<std::string> text = options_.scriptText;
  if (options_.scriptFile == "-") {
    standardInput_ = std::make_unique<StandardInput>();
    follow = &standardInput_->stream();
  } else if (!options_.scriptFile.empty()) {
    std::string why;
    text = ScriptParser::ReadFile(options_.scriptFile, why);
    if (!text) {
      Log::Error(fmt::format("script: cannot read {}: {}", options_.scriptFile, why));
      return false;
    }
  }
  // script_ stays null here, which Start and BeforeFrame take as a run without a script.
  if (!text && !follow) return true;
  std::ostream& out = options_.out ? *options_.out : std::cout;
  script_ = std::make_unique<ScriptRunner>(*this, out);
  if (follow) script_->Follow(*follow);
  if (!text) return true;
  ScriptParser::Result parsed = ScriptParser().Parse(*text);
  // The reported errors are all logged before the run is refused, so a script can be mended in one
  // go.
  for (const std::string& error : parsed.errors) Log::Error(error);
  script_->Load(std::move(parsed.commands));
  return parsed.ok();
}

bool GameHost::OpenWindow() {
  window_ = std::make_unique<SdlWindow>();
  SdlWindow::Settings settings;
  settings.width = options_.windowWidth;
  settings.height = options_.windowHeight;
  if (!window_->Open(settings)) return false;
  // On a high-density display the drawable can be larger than the window asked for, say 2560x1440
  // for 1280x720, and Screen counts the drawable's pixels.
  const glm::ivec2 size = window_->drawableSize();
  Screen::SetSize(size.x, size.y);
  // SDL_OpenURL returns 0 on success, hence the comparison.
  Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  return true;
}

// The order of these calls is the frame order: drawing comes after physics, UI and animation so
// that it shows this frame's results, not the last one's.
void GameHost::AddSystems() {
  engine_->AddSystem<PhysicsWorld>();
  ui_.AddSystem(*engine_);
  engine_->AddSystem<AnimationSystem>();
  AddRenderer();
  AddAudio();
}

void GameHost::AddRenderer() {
  if (options_.headless) {
    // Nothing in a headless run reads what would have been drawn.
    auto& null = engine_->AddSystem<NullRenderer>();
    null.SetCounting(false);
    Screen::SetSeen(false);
    renderer_ = &null;
  } else {
    renderer_ = &engine_->AddSystem<Renderer>();
  }
  // Set through the common interface, so both renderers get the same values. renderer_ is only
  // borrowed: the engine owns the system.
  renderer_->SetViewportSize(Screen::width(), Screen::height());
  renderer_->SetViewAspect(options_.viewAspect);
  renderer_->SetRenderScale(options_.renderScale);
  renderer_->SetScenePixelBudget(options_.scenePixelBudget);
  ui_.ConnectRenderer(*renderer_);
}

void GameHost::AddAudio() {
  std::unique_ptr<AudioDevice> device;
  if (options_.headless) {
    device = std::make_unique<NullAudioDevice>();
  } else {
    device = SdlAudioDevice::OpenOrFallBack();
  }
  audio_ = &engine_->AddSystem<AudioSystem>(std::move(device));
}

// Headless runs need the emulation too: Key and BeforeFrame use emulation_ without a null check.
void GameHost::StartTouchEmulation() {
  std::filesystem::path file = options_.touchBindingsFile;
  if (file.empty()) file = Resources::dataDirectory() / "touch-bindings.json";
  emulation_ = std::make_unique<TouchEmulation>(TouchBindings::Load(file), ui_);
}

int GameHost::Run() {
  // A caller may call Start itself, to reach the engine before the first frame; started_ keeps Run
  // from starting twice.
  if (!started_) {
    if (std::optional<int> code = Start()) return *code;
  }
  auto beforeFrame = [this] { return BeforeFrame(); };
  if (options_.headless) {
    HeadlessBackend(*engine_).RunWhile(beforeFrame);
    return Finish();
  }
  backend_ = std::make_unique<SdlBackend>(*engine_, *window_);
  backend_->SetTouchEmulation(emulation_.get());
  backend_->SetResizeHandler([this](int w, int h) { renderer_->SetViewportSize(w, h); });
  if (!options_.frameLogFile.empty()) {
    frameLog_ = std::make_unique<FrameLog>();
    if (!frameLog_->Open(options_.frameLogFile)) {
      frameLog_.reset();
      frameLogUnwritten_ = true;  // said already; the run's end says so in its code
    }
    backend_->SetFrameLog(frameLog_.get());
  }
  const bool fixedStep = !options_.screenshotFile.empty();
  // The lambdas capture `this` and copies, no reference to a local, because the browser calls them
  // after this stack frame is gone. Finish's return value is dropped here; the code travels in
  // exitCode_.
  FrameLoop::Run([this, beforeFrame, fixedStep] { return backend_->Step(beforeFrame, fixedStep); },
                 [this] { Finish(); });
  return exitCode_;
}

// Between two frames: the script's due commands, then the reasons to stop,
// then the hooks' and the emulated touches of the coming frame.
bool GameHost::BeforeFrame() {
  if (script_ && !script_->finished()) {
    const bool more = script_->Advance();
    // A failing script ends the run at once with its own code, whatever time limit or screenshot
    // is still ahead.
    if (script_->exitCode() != 0) {
      exitCode_ = script_->exitCode();
      return false;
    }
    // A signal that cut the read of standard input short looks like its end.
    if (!more && !options_.seconds && options_.screenshotFile.empty()) {
      // Called only for its log line, as the run ends either way. With a time limit or a
      // screenshot the run outlasts its script.
      SignalReceived();
      return false;
    }
  }
  if (SignalReceived()) return false;
  if (Application::quitRequested() || ScreenshotDone()) return false;
  if (options_.seconds && Now() + kTimeEpsilon >= *options_.seconds) return false;
  // Reached only past every reason to stop, so hooks and touches are not spent on a frame that
  // will not come.
  FrameHooks::RunAll(*this);
  emulation_->Update();
  return true;
}

bool GameHost::SignalReceived() {
  // The number is read, not cleared: a caller must stop after the first true, or the line would be
  // logged again at each frame.
  const int signal = QuitSignals::received();
  if (signal) Log::Info(fmt::format("signal {}: saving and quitting", signal));
  return signal != 0;
}

// The screenshot is asked for once its time has come and saved by the next
// frame; the run ends after that frame.
bool GameHost::ScreenshotDone() {
  if (options_.screenshotFile.empty()) return false;
  // With screenshotAt at 2.0, the call at 2.0 s makes the request and returns false so that the
  // frame is drawn; the call after that frame returns true.
  if (screenshotRequested_) return true;
  if (Now() + kTimeEpsilon >= options_.screenshotAt) {
    screenshotRequested_ = true;
    Screenshot(options_.screenshotFile);
  }
  return false;
}

// The run's own files are written last; one that could not be written makes
// the exit code 1 (after its log line), so a caller never takes it for done.
int GameHost::Finish() {
  bool written = true;
  if (!options_.audioTraceFile.empty()) {
    AudioTrace* trace = audio_ ? audio_->trace() : nullptr;
    if (trace) {
      // The write stands left of `&& written`, here and below, so that an earlier failure does not
      // skip it.
      written = trace->WriteFile(options_.audioTraceFile) && written;
    } else {
      // There was nothing to write, so this does not change the exit code.
      Log::Warning("audio trace: only the null audio device keeps one (run with --headless)");
    }
  }
  if (frameLog_) {
    Log::Info(frameLog_->Summary());
    written = frameLog_->Close() && written;
  }
  if (frameLogUnwritten_) written = false;
  if (renderer_ && renderer_->failedScreenshots() > 0) written = false;
  if (Prefs::dirty()) written = Prefs::Save() && written;
  // A code already set, such as a failing script's, says more than this 1 and is kept.
  if (!written && exitCode_ == 0) exitCode_ = 1;
  Log::Flush();
  // The handlers stay until the files and the progress are saved; a second signal during the
  // writes is only noted and cannot cut them short.
  signals_.reset();
  return exitCode_;
}

double GameHost::Now() const {
  return Time::runTime();
}

bool GameHost::PressWidget(const std::string& name, int pointerId) {
  return ui_.PressWidget(name, pointerId);
}

void GameHost::ReleasePointer(int pointerId) {
  ui_.ReleasePointer(pointerId);
}

void GameHost::Key(const std::string& key, bool down) {
  std::optional<KeyCode> code = KeyFromName(key);
  if (!code) {
    Log::Error(fmt::format("key: no key named '{}'", key));
    return;
  }
  // A key acts twice, as a key for Input and as a touch if one is bound to it. The emulation gets
  // KeyName's spelling, not the script's.
  Input::SetKey(*code, down);
  if (down) {
    emulation_->KeyDown(KeyName(*code));
  } else {
    emulation_->KeyUp(KeyName(*code));
  }
}

void GameHost::Pointer(PointerPhase phase, float x, float y, int pointerId) {
  ui_.Pointer(phase, {x, y}, pointerId);
}

std::string GameHost::DumpState() {
  return StateDump::Line([this] { return StateDump::Json(ui_.VisibleButtons()); });
}

bool GameHost::Screenshot(const std::string& file) {
  if (options_.headless) {
    Log::Error(fmt::format("screenshot {}: a headless run draws nothing", file));
    return false;
  }
  // True means only that the picture was asked for. A failure to save it shows up later in
  // failedScreenshots, which Finish checks.
  renderer_->RequestScreenshot(file);
  return true;
}

void GameHost::Quit() {
  // Only a request: BeforeFrame tests it after the script's commands, so a script's quit takes
  // effect before another frame runs.
  Application::Quit();
}

}  // namespace eng
