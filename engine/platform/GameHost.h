#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/HostOptions.h"
#include "engine/platform/ScriptHost.h"
#include "engine/platform/UiBridge.h"

namespace eng {

class AudioSystem;
class FrameLog;
class QuitSignals;
class Engine;
class RenderSystem;
class ScriptRunner;
class SdlBackend;
class SdlWindow;
class StandardInput;
class TouchEmulation;

// One run of the game: makes the engine with its systems in frame order
// (physics, UI, animation, drawing, audio), starts the first scene, and runs
// the window loop or the headless one, with a script if asked. Headless runs
// use the null renderer and the null audio device, whose trace --audio-trace
// writes out.
class GameHost : public ScriptHost {
 public:
  explicit GameHost(HostOptions options);
  ~GameHost() override;
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Everything up to the first frame. Returns the exit code to leave with
  // when the run cannot start (2: a bad script or scene; 1: no window).
  std::optional<int> Start();
  // The frames, then the run's end (trace, saved progress). The exit code.
  // In the browser a window run never returns: the browser runs the frames (FrameLoop).
  int Run();

  Engine& engine() { return *engine_; }
  UiBridge& ui() { return ui_; }
  RenderSystem* renderer() const { return renderer_; }
  AudioSystem* audio() const { return audio_; }
  TouchEmulation* touchEmulation() const { return emulation_.get(); }

  // ScriptHost: how scripts act on the game.
  double Now() const override;
  bool PressWidget(const std::string& name, int pointerId) override;
  void ReleasePointer(int pointerId) override;
  void Key(const std::string& key, bool down) override;
  void Pointer(PointerPhase phase, float x, float y, int pointerId) override;
  std::string DumpState() override;
  bool Screenshot(const std::string& file) override;
  void Quit() override;

 private:
  bool LoadScript();
  bool OpenWindow();
  void AddSystems();
  void AddRenderer();
  void AddAudio();
  void StartTouchEmulation();
  bool BeforeFrame();
  bool ScreenshotDone();
  bool SignalReceived();  // logs the signal that ends the run
  int Finish();

  HostOptions options_;
  std::unique_ptr<SdlWindow> window_;  // outlives the engine: the renderer draws into its context
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptRunner> script_;
  std::unique_ptr<TouchEmulation> emulation_;
  std::unique_ptr<SdlBackend> backend_;  // window runs; held here for the browser's frame loop
  std::unique_ptr<QuitSignals> signals_;
  std::unique_ptr<StandardInput> standardInput_;  // `--script -`
  std::unique_ptr<FrameLog> frameLog_;
  bool frameLogUnwritten_ = false;  // its file could not be opened
  UiBridge ui_;
  RenderSystem* renderer_ = nullptr;
  AudioSystem* audio_ = nullptr;
  bool screenshotRequested_ = false;
  bool started_ = false;
  int exitCode_ = 0;
};

}  // namespace eng
