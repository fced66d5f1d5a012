#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "engine/platform/FramePacer.h"

namespace eng {

class Engine;
class FrameLog;
class SdlWindow;
class TouchEmulation;

// The desktop (and phone) loop: window events, fingers and the mouse as
// pointers, keys and gamepads to Input and the touch emulation, the window's
// size to Screen, then one engine frame and a buffer swap, paced at the
// target frame rate. The progress is saved when the app goes to the
// background or the window loses focus: a phone may end it there unasked.
// Either also tells the game it is paused (Application::onApplicationPause),
// once per change: a player who looks away is not left to be beaten.
//
// Pointer ids: the mouse is -1, fingers 0, 1, ... (the lowest free id).
class SdlBackend {
 public:
  static constexpr int kMousePointerId = -1;
  using ResizeHandler = std::function<void(int width, int height)>;

  SdlBackend(Engine& engine, SdlWindow& window);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void SetTouchEmulation(TouchEmulation* emulation) { emulation_ = emulation; }
  void SetResizeHandler(ResizeHandler handler) { onResize_ = std::move(handler); }
  void SetFrameLog(FrameLog* log) { frameLog_ = log; }

  // Frames until the game quits, the window closes or `beforeFrame` says
  // stop. `fixedStep`: 1/60 s frames as fast as they draw (screenshot runs,
  // which then match headless timing). Returns the frames run.
  int Run(const std::function<bool()>& beforeFrame, bool fixedStep = false);
  // One frame of Run; false once the run is over (nothing was run then).
  bool Step(const std::function<bool()>& beforeFrame, bool fixedStep = false);
  void PumpEvents();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandlePadButton(const SDL_ControllerButtonEvent& event);
  void HandlePadAxis(const SDL_ControllerAxisEvent& event);
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id);
  void SizeChanged();
  void FocusLost();
  void SentAway(bool away);
  void Focused(bool focused);
  void TellPaused();
  void SaveProgress();
  void RecordFrame(FramePacer::Clock::time_point start);
  glm::vec2 WindowToPixels(int x, int y) const;
  int FingerPointer(SDL_FingerID finger, bool allocate);

  Engine& engine_;
  SdlWindow& window_;
  TouchEmulation* emulation_ = nullptr;
  ResizeHandler onResize_;
  FramePacer pacer_;
  FrameLog* frameLog_ = nullptr;
  FramePacer::Clock::time_point lastStart_{};
  std::map<SDL_FingerID, int> fingers_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  glm::vec2 sticks_[2]{glm::vec2(0.0f), glm::vec2(0.0f)};
  bool mouseDown_ = false;
  bool sized_ = false;
  bool away_ = false;
  bool focused_ = true;  // until the window says otherwise
  bool paused_ = false;  // what the game was last told
};

}  // namespace eng
