/*
 * Turns SDL events into engine input and runs the frame loop around them. Step is the heart: it
 * waits for the pacer, drains the event queue through Handle, asks the caller whether to go on,
 * then runs and shows one engine frame. Mouse and fingers end up as pointers in pixels, while keys
 * and gamepads go to Input and, when one is set, to the touch emulation. What is held is tracked
 * here too, so that FocusLost can let go of it when the matching release will not arrive. Hidden
 * and unfocused are separate flags that merge into one pause signal.
 */
#include "engine/platform/SdlBackend.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameLog.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlHaptics.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/TouchEmulation.h"

namespace eng {

namespace {
// SDL axes run from -32768 to 32767, so the lowest value scales to just below -1; HandlePadAxis
// clamps it.
constexpr float kAxisScale = 1.0f / 32767.0f;

// A phone app or a browser tab sent away may be closed without another frame,
// so the progress is saved the moment the event arrives, not at the next frame.
int SaveWhenSentAway(void*, SDL_Event* event) {
  // SDL calls an event watch as the event is queued, ahead of PumpEvents. The first test covers
  // phones, the second a hidden browser tab or window.
  const bool away =
      event->type == SDL_APP_WILLENTERBACKGROUND ||
      (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN);
  if (away && Prefs::dirty()) Prefs::Save();
  // SDL ignores the result of an event watch; the signature merely requires one.
  return 1;
}

}  // namespace

SdlBackend::SdlBackend(Engine& engine, SdlWindow& window) : engine_(engine), window_(window) {
  // Pads plugged in before the start may also be announced by an added event later; OpenPad copes
  // with the repeat.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
  SDL_AddEventWatch(SaveWhenSentAway, nullptr);
  Haptics::Install(std::make_unique<SdlHaptics>());
}

SdlBackend::~SdlBackend() {
  // SDL matches both the function and the data pointer, so these must stay the same as in the
  // constructor.
  SDL_DelEventWatch(SaveWhenSentAway, nullptr);
  Haptics::Install(nullptr);
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

int SdlBackend::Run(const std::function<bool()>& beforeFrame, bool fixedStep) {
  int frames = 0;
  while (Step(beforeFrame, fixedStep)) ++frames;
  return frames;
}

bool SdlBackend::Step(const std::function<bool()>& beforeFrame, bool fixedStep) {
  // The first size is reported here and not in the constructor, so a resize handler set in between
  // hears it too.
  if (!sized_) {
    SizeChanged();
    sized_ = true;
  }
  if (Application::quitRequested()) return false;
  const double dt = fixedStep ? HeadlessBackend::kFrameTime : pacer_.Wait();
  // Taken after the pacer's wait, so the logged work time leaves the idle time out.
  const auto start = FramePacer::Clock::now();
  Input::BeginFrame();
  PumpEvents();
  // Asked again because the events just handled may have been a quit; no further frame is drawn
  // then.
  if (Application::quitRequested()) return false;
  if (beforeFrame && !beforeFrame()) return false;
  engine_.Frame(static_cast<float>(dt));
  window_.Swap();
  if (frameLog_) RecordFrame(start);
  return true;
}

void SdlBackend::RecordFrame(FramePacer::Clock::time_point start) {
  using Seconds = std::chrono::duration<double>;
  const double work = Seconds(FramePacer::Clock::now() - start).count();
  // A default time point marks that no frame was recorded yet. Later intervals run from start to
  // start and so include the wait: starts at 1.000 and 1.016 give 0.016, even if the work took
  // 0.005.
  const bool first = lastStart_ == FramePacer::Clock::time_point{};
  const double interval = first ? work : Seconds(start - lastStart_).count();
  lastStart_ = start;
  frameLog_->Record(Time::frameCount, interval, work, engine_.activeScene().name());
}

void SdlBackend::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      // On a phone both events arrive. The second finds away_ already set, so the game is not told
      // twice, but it saves again if the pause handler changed the prefs.
      SaveProgress();
      SentAway(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SentAway(false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandlePadButton(event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      HandlePadAxis(event.caxis);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, for a removed one an instance id; the two must
      // not be mixed.
      OpenPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      break;
    default:
      break;
  }
}

void SdlBackend::HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) SizeChanged();
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    FocusLost();
    SaveProgress();
    Focused(false);
  }
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focused(true);
  if (event.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
  if (event.event == SDL_WINDOWEVENT_HIDDEN) SentAway(true);
  if (event.event == SDL_WINDOWEVENT_SHOWN) SentAway(false);
}

// Held controls are let go and the game is told, so that it can pause.
void SdlBackend::SentAway(bool away) {
  if (away == away_) return;
  away_ = away;
  if (away) FocusLost();
  Log::Info(away ? "app: sent to the background" : "app: back in front");
  TellPaused();
}

void SdlBackend::Focused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Log::Info(focused ? "app: window has the focus" : "app: window lost the focus");
  TellPaused();
}

// Hidden and unfocused often come together (a browser tab, a phone's home
// button): the game hears one pause, and play again only once both are over.
void SdlBackend::TellPaused() {
  // Focus lost, hidden, shown, focus gained raises just two signals: true at the first step, false
  // at the last.
  const bool paused = away_ || !focused_;
  if (paused == paused_) return;
  paused_ = paused;
  Application::onApplicationPause.Raise(paused);
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& event) {
  // Auto-repeat would look like fresh presses of a key that is still held.
  if (event.repeat) return;
  const KeyCode key = SdlKeys::ToKeyCode(event.keysym.sym);
  if (key == KeyCode::None) return;
  const bool down = event.type == SDL_KEYDOWN;
  Input::SetKey(key, down);
  if (!emulation_) return;
  if (down) {
    emulation_->KeyDown(KeyName(key));
  } else {
    emulation_->KeyUp(KeyName(key));
  }
}

void SdlBackend::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL's mouse events made from touches are dropped, since HandleFinger already reports those
  // fingers.
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const glm::vec2 position = WindowToPixels(event.x, event.y);
  const int button = event.button == SDL_BUTTON_LEFT    ? 0
                     : event.button == SDL_BUTTON_RIGHT ? 1
                                                        : event.button - 1;
  Input::SetMousePosition(position);
  Input::SetMouseButton(button, down);
  // Only the left button acts as a pointer. An up that comes after FocusLost has lifted the
  // pointer matches mouseDown_ and is dropped.
  if (button != 0 || down == mouseDown_) return;
  mouseDown_ = down;
  if (down) {
    Input::pointers().Down(kMousePointerId, position);
  } else {
    Input::pointers().Up(kMousePointerId, position);
  }
}

void SdlBackend::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const glm::vec2 position = WindowToPixels(event.x, event.y);
  Input::SetMousePosition(position);
  if (mouseDown_) Input::pointers().Move(kMousePointerId, position);
}

void SdlBackend::HandleFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1080 wide is pixel
  // 540.
  const glm::vec2 position = glm::vec2(event.x, event.y) * glm::vec2(window_.drawableSize());
  // Only a touch down may claim an id. Motion or lift of a finger that FocusLost has forgotten
  // gets -1 and is ignored.
  const int id = FingerPointer(event.fingerId, event.type == SDL_FINGERDOWN);
  if (id < 0) return;
  if (event.type == SDL_FINGERDOWN) {
    Input::pointers().Down(id, position);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::pointers().Move(id, position);
  } else {
    Input::pointers().Up(id, position);
    // Erased after the Up, which still needs the id; from here on a new finger can have it.
    fingers_.erase(event.fingerId);
  }
}

// Fingers get small ids that are reused once lifted, like a phone's touches.
int SdlBackend::FingerPointer(SDL_FingerID finger, bool allocate) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  auto taken = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& f) { return f.second == id; });
  };
  // With ids 0 and 2 held, the next finger gets 1.
  int id = 0;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlBackend::HandlePadButton(const SDL_ControllerButtonEvent& event) {
  const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
  Input::SetJoystickButton(event.button, down);
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.button));
  if (emulation_ && name) emulation_->GamepadButton(name, down);
}

void SdlBackend::HandlePadAxis(const SDL_ControllerAxisEvent& event) {
  const float value = std::max(-1.0f, event.value * kAxisScale);
  Input::SetJoystickAxis(event.axis, value);
  // Axes 0 to 3 are the two sticks and later ones the triggers. Axis 3, for example, is stick 1,
  // component 1: right stick, vertical.
  if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
  const int stick = event.axis / 2;
  sticks_[stick][event.axis % 2] = value;
  // SDL reports one axis at a time, so the other component comes from the stored value.
  if (emulation_) emulation_->GamepadStick(stick == 0 ? "left" : "right", sticks_[stick]);
}

void SdlBackend::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // Opening an open pad again returns the same handle with one more reference; the close gives
  // that reference back and the pad stays usable.
  if (pads_.contains(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id] = pad;
  Log::Info(fmt::format("gamepad: {}",
                        SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
}

void SdlBackend::ClosePad(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  // A pad that is gone sends no button up, so everything held is released, keys and fingers
  // included.
  FocusLost();
}

void SdlBackend::SizeChanged() {
  const glm::ivec2 size = window_.drawableSize();
  // Set before the handler runs, so that it can already read the new size from Screen.
  Screen::SetSize(size.x, size.y);
  if (onResize_) onResize_(size.x, size.y);
}

// Nothing stays held once the window cannot hear the key or button go up.
void SdlBackend::FocusLost() {
  Input::ReleaseAll();
  if (emulation_) emulation_->ReleaseAll();
  if (mouseDown_) Input::pointers().Up(kMousePointerId);
  mouseDown_ = false;
  for (const auto& [finger, id] : fingers_) Input::pointers().Up(id);
  // A finger still on the glass stays ignored until it touches down anew.
  fingers_.clear();
  sticks_[0] = sticks_[1] = glm::vec2(0.0f);
}

void SdlBackend::SaveProgress() {
  if (Prefs::dirty()) Prefs::Save();
}

glm::vec2 SdlBackend::WindowToPixels(int x, int y) const {
  // The floor of 1 avoids a division by zero when the window has no size. On a high-density
  // screen, 800 wide with 1600 pixels, x 100 becomes 200.
  const glm::vec2 window = glm::max(glm::vec2(window_.windowSize()), glm::vec2(1.0f));
  return glm::vec2(x, y) * (glm::vec2(window_.drawableSize()) / window);
}

}  // namespace eng
