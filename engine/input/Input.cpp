/*
 * Holds the input state of the program in one static State: setters record device events and
 * queries read them. Mouse and joystick buttons are turned into key codes and share the key
 * tables. Named axes and buttons are looked up in the settings, and a key axis is computed from
 * its last change and the clock instead of being stepped each frame. BeginFrame has to run before
 * a frame's events are fed in, as it clears the pressed and released marks.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

constexpr int kStickAxisCount = 8;

// A key axis moves at a constant rate toward the value its keys ask for, so
// its value at any moment follows from where it started and when.
struct KeyAxisState {
  float from = 0.0f;
  // In unscaled seconds, the clock KeyValueAt is given.
  double since = 0.0;
  float target = 0.0f;
};

struct State {
  std::array<bool, kKeyCodeCount> held{};
  std::array<bool, kKeyCodeCount> down{};
  std::array<bool, kKeyCodeCount> up{};
  std::array<float, kStickAxisCount> stick{};
  glm::vec2 mouse{0.0f};
  InputSettings settings = InputSettings::Defaults();
  // Runs parallel to settings.axes by index, so it must be resized whenever the settings are
  // replaced. It is declared after settings because its initializer reads their size.
  std::vector<KeyAxisState> keyAxes = std::vector<KeyAxisState>(settings.axes.size());
  PointerQueue pointers;
  std::set<std::string, std::less<>> reported;
};

State& S() {
  static State state;
  return state;
}

// Codes out of range map to slot 0. SetKey refuses that slot, so it stays false and callers can
// index the tables without checking.
int Index(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kKeyCodeCount ? i : 0;
}

void ReportOnce(std::string_view what, std::string_view name) {
  std::string line = fmt::format("{}: {}", what, name);
  // The insert succeeds only the first time, so a query repeated every frame logs one warning.
  if (S().reported.insert(line).second) Log::Warning(line);
}

std::optional<KeyCode> NamedKey(std::string_view name) {
  std::optional<KeyCode> key = KeyFromName(name);
  if (!key) ReportOnce("unknown key", name);
  return key;
}

float KeyTarget(const AxisSetting& a) {
  const auto& held = S().held;
  const bool positive = held[Index(a.positive)] || held[Index(a.altPositive)];
  const bool negative = held[Index(a.negative)] || held[Index(a.altNegative)];
  // Opposite keys held together cancel out to 0.
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float KeyValueAt(const AxisSetting& a, const KeyAxisState& k, double now) {
  // Gravity applies on the way back to 0, sensitivity toward -1 or 1. With gravity 3, an axis
  // released at 1 reads 0.7 after 0.1 seconds and stops at 0 after a third of a second.
  const float rate = k.target == 0.0f ? a.gravity : a.sensitivity;
  // The elapsed time is kept at 0 or more in case the clock has been set back since the last
  // change.
  const float step = rate * static_cast<float>(std::max(0.0, now - k.since));
  if (k.from < k.target) return std::min(k.target, k.from + step);
  return std::max(k.target, k.from - step);
}

void RetargetKeyAxes() {
  State& s = S();
  // Unscaled time lets the axes keep moving while the game is paused.
  const double now = Time::unscaledTime;
  for (std::size_t i = 0; i < s.settings.axes.size(); ++i) {
    const AxisSetting& a = s.settings.axes[i];
    if (a.type != AxisSetting::Type::Keys) continue;
    KeyAxisState& k = s.keyAxes[i];
    const float target = KeyTarget(a);
    // An unchanged target keeps its start value and time; restarting here would only add rounding.
    if (target == k.target) continue;
    // Evaluated with the old target, before the state is overwritten, so the axis continues from
    // where it is now.
    float value = KeyValueAt(a, k, now);
    // Only a reversal gives a negative product: at 0.6 with a new target of -1 the axis restarts
    // from 0. On release the product is 0 and the value falls back gradually.
    if (a.snap && value * target < 0.0f) value = 0.0f;
    k = {value, now, target};
  }
}

float StickValue(const AxisSetting& a) {
  if (a.axis < 0 || a.axis >= kStickAxisCount) return 0.0f;
  const float raw = std::clamp(S().stick[a.axis], -1.0f, 1.0f);
  const float magnitude = std::fabs(raw);
  // The second test also prevents a division by zero below.
  if (magnitude <= a.deadZone || a.deadZone >= 1.0f) return 0.0f;
  // With a dead zone of 0.19, a raw 0.595 becomes 0.405 / 0.81 = 0.5, and full travel still gives
  // 1.
  const float value = std::copysign((magnitude - a.deadZone) / (1.0f - a.deadZone), raw);
  return a.invert ? -value : value;
}

// Raw leaves out sensitivity for a stick and the gradual movement for keys; the dead zone and
// inversion apply either way.
float EntryValue(std::size_t index, bool raw) {
  const State& s = S();
  const AxisSetting& a = s.settings.axes[index];
  if (a.type == AxisSetting::Type::JoystickAxis) {
    const float value = StickValue(a);
    return raw ? value : std::clamp(value * a.sensitivity, -1.0f, 1.0f);
  }
  float value = raw ? KeyTarget(a) : KeyValueAt(a, s.keyAxes[index], Time::unscaledTime);
  // Not stretched as for sticks: a key axis with a dead zone of 0.19 reads 0 until it gets there,
  // then starts at 0.19.
  if (std::fabs(value) < a.deadZone) value = 0.0f;
  return a.invert ? -value : value;
}

float AxisValue(std::string_view name, bool raw) {
  const State& s = S();
  float best = 0.0f;
  bool found = false;
  for (std::size_t i = 0; i < s.settings.axes.size(); ++i) {
    if (s.settings.axes[i].name != name) continue;
    found = true;
    const float value = EntryValue(i, raw);
    // Compared by size, so -0.8 from a stick beats 0.5 from keys. On a tie the earlier entry wins.
    if (std::fabs(value) > std::fabs(best)) best = value;
  }
  if (!found) ReportOnce("input axis not set up", name);
  return best;
}

// For a button of the settings: whether any of its positive keys passes the test.
template <class Test>
bool ButtonTest(std::string_view name, Test test) {
  const State& s = S();
  bool named = false;
  for (const AxisSetting& a : s.settings.axes) {
    if (a.name != name || a.type != AxisSetting::Type::Keys) continue;
    named = true;
    if (test(a.positive) || test(a.altPositive)) return true;
  }
  // A name found among the key entries is settled by them; only other names are tried as key
  // names.
  if (named) return false;
  std::optional<KeyCode> key = KeyFromName(name);
  if (!key) {
    ReportOnce("input button not set up", name);
    return false;
  }
  return test(*key);
}

}  // namespace

void Input::BeginFrame() {
  S().down.fill(false);
  S().up.fill(false);
}

void Input::SetKey(KeyCode key, bool down) {
  const int i = Index(key);
  if (i == 0) return;
  State& s = S();
  // Repeated press events for a held key stop here, so they do not mark it as pressed again.
  if (s.held[i] == down) return;
  // A press and release within one frame leaves both marks set though the key is no longer held,
  // so a quick tap is still seen.
  s.held[i] = down;
  (down ? s.down : s.up)[i] = true;
  RetargetKeyAxes();
}

bool Input::SetKey(std::string_view keyName, bool down) {
  std::optional<KeyCode> key = KeyFromName(keyName);
  // Unknown names are told to the caller by the result, with no warning logged, unlike in the
  // queries by name.
  if (!key) return false;
  SetKey(*key, down);
  return true;
}

void Input::SetMouseButton(int button, bool down) {
  SetKey(MouseButtonKey(button), down);
}

void Input::SetMousePosition(glm::vec2 windowPixels) {
  S().mouse = windowPixels;
}

void Input::SetJoystickButton(int button, bool down) {
  SetKey(JoystickButtonKey(button), down);
}

void Input::SetJoystickAxis(int axis, float value) {
  if (axis < 0 || axis >= kStickAxisCount) return;
  // A value that is not finite is stored as 0, since clamping would let NaN through.
  S().stick[axis] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Input::ReleaseAll() {
  // Going through SetKey gives each held key its release mark and sends the key axes back toward
  // 0.
  for (int i = 1; i < kKeyCodeCount; ++i) SetKey(static_cast<KeyCode>(i), false);
  S().stick.fill(0.0f);
}

void Input::Reset() {
  // Also brings back the default settings and forgets which warnings were logged.
  S() = State{};
}

void Input::SetSettings(InputSettings settings) {
  State& s = S();
  s.settings = std::move(settings);
  // Has to precede RetargetKeyAxes, which indexes keyAxes by the new settings' positions.
  s.keyAxes.assign(s.settings.axes.size(), KeyAxisState{});
  for (std::size_t i = 0; i < s.settings.axes.size(); ++i) {
    const AxisSetting& a = s.settings.axes[i];
    if (a.type == AxisSetting::Type::Keys) s.keyAxes[i] = {0.0f, Time::unscaledTime, 0.0f};
  }
  // Keys already held set their new axes moving from 0 at once.
  RetargetKeyAxes();
}

const InputSettings& Input::settings() {
  return S().settings;
}

bool Input::GetKey(KeyCode key) {
  return S().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return S().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return S().up[Index(key)];
}

bool Input::GetKey(std::string_view keyName) {
  auto key = NamedKey(keyName);
  return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view keyName) {
  auto key = NamedKey(keyName);
  return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view keyName) {
  auto key = NamedKey(keyName);
  return key && GetKeyUp(*key);
}

bool Input::anyKey() {
  const auto& held = S().held;
  // Skips slot 0, which stands for no valid key.
  return std::any_of(held.begin() + 1, held.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
  const auto& down = S().down;
  return std::any_of(down.begin() + 1, down.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int button) {
  return GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
  return GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
  return GetKeyUp(MouseButtonKey(button));
}
glm::vec2 Input::mousePosition() {
  return S().mouse;
}

bool Input::GetJoystickButton(int button) {
  return GetKey(JoystickButtonKey(button));
}
bool Input::GetJoystickButtonDown(int button) {
  return GetKeyDown(JoystickButtonKey(button));
}
bool Input::GetJoystickButtonUp(int button) {
  return GetKeyUp(JoystickButtonKey(button));
}

float Input::GetJoystickAxis(int axis) {
  // An axis out of range reads 0; the value is as stored, without dead zone or inversion.
  return axis >= 0 && axis < kStickAxisCount ? S().stick[axis] : 0.0f;
}

float Input::GetAxis(std::string_view axisName) {
  return AxisValue(axisName, false);
}
float Input::GetAxisRaw(std::string_view axisName) {
  return AxisValue(axisName, true);
}

bool Input::GetButton(std::string_view name) {
  return ButtonTest(name, [](KeyCode k) { return GetKey(k); });
}

bool Input::GetButtonDown(std::string_view name) {
  return ButtonTest(name, [](KeyCode k) { return GetKeyDown(k); });
}

bool Input::GetButtonUp(std::string_view name) {
  return ButtonTest(name, [](KeyCode k) { return GetKeyUp(k); });
}

PointerQueue& Input::pointers() {
  // Reset assigns into the same State, so this reference stays valid across it.
  return S().pointers;
}

}  // namespace eng
