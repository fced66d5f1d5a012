/*
 * Plays the press, hold and stick script verbs as fingers on the on-screen controls. Each verb
 * takes a pointer id, puts it down on the first matching widget that accepts it, and schedules the
 * release with the runner, so the script goes on while the finger is down. Register pairs each
 * verb with its check, and the verbs read their arguments relying on that check having passed.
 */
#include "game/content/ControlScriptCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptParser.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ScriptVerbChecks.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"

namespace game {

namespace {

// Hands out ids 950 to 989 in turn, then starts again at 950. Separate ids let a stick and a
// button be held at the same time; the 41st request reuses the first id, so a hold should not
// outlast 39 later ones.
int NextPointer() {
  static int next = 0;
  const int id = ControlScriptCommands::kFirstPointerId + next;
  next = (next + 1) % ControlScriptCommands::kPointerCount;
  return id;
}

double Number(const std::string& word) {
  // Dereferenced directly, so the word must already have been accepted as a number by the verb's
  // check.
  return *eng::ScriptParser::ParseNumber(word);
}

// Presses the first button raising the command's action that takes a
// finger now; its pointer id, or -1 (and a line in the log) when none does.
int PressButton(const eng::ScriptCommand& command, eng::ScriptRunner& runner) {
  const INPUTACTION action = *ScriptVerbChecks::ActionFromName(command.args[0]);
  const int pointer = NextPointer();
  for (UIButton* button : eng::FindObjectsOfType<UIButton>()) {
    if (button->actionDown != action || !button->isActiveAndEnabled()) continue;
    if (runner.host().PressWidget(button->gameObject()->name, pointer)) return pointer;
  }
  eng::Log::Error(fmt::format("script line {}: {} {}: no visible button raises it", command.line,
                              command.verb, command.args[0]));
  return -1;
}

// Puts the pointer on the first stick that takes a finger now, if any.
const eng::SceneObject* TakeStick(eng::ScriptRunner& runner, int pointer) {
  for (UIJoystick* stick : eng::FindObjectsOfType<UIJoystick>()) {
    const eng::SceneObject* o = stick->gameObject();
    if (stick->isActiveAndEnabled() && runner.host().PressWidget(o->name, pointer)) return o;
  }
  return nullptr;
}

void Press(const eng::ScriptCommand& command, eng::ScriptRunner& runner) {
  const int pointer = PressButton(command, runner);
  if (pointer < 0) return;
  // Released a frame later, so the button is down for a frame. The pointer id is captured by value
  // because this function has returned by then.
  runner.NextFrame([&runner, pointer] { runner.host().ReleasePointer(pointer); });
}

void Hold(const eng::ScriptCommand& command, eng::ScriptRunner& runner) {
  const int pointer = PressButton(command, runner);
  if (pointer < 0) return;
  // The words after the verb are ACTION, for and S, which makes args[2] the seconds.
  runner.After(Number(command.args[2]),
               [&runner, pointer] { runner.host().ReleasePointer(pointer); });
}

// Down at the stick's centre, then a drag toward the direction, far enough
// to put the knob on its rim.
void Stick(const eng::ScriptCommand& command, eng::ScriptRunner& runner) {
  const int pointer = NextPointer();
  const eng::SceneObject* stick = TakeStick(runner, pointer);
  if (!stick) {
    eng::Log::Error(
        fmt::format("script line {}: stick: no visible joystick to hold", command.line));
    return;
  }
  const glm::vec2 toward(static_cast<float>(Number(command.args[0])),
                         -static_cast<float>(Number(command.args[1])));  // window y is down
  // A zero direction cannot be normalised, so "stick 0 0" skips the drag and keeps the finger at
  // the centre.
  if (glm::length(toward) > 0.0f) {
    const eng::Rect rect = eng::UiSystem::FrameOf(*stick).screenRect();
    // Only the direction counts, not its length: 3 4 becomes (0.6, -0.8), and on a 270-wide square
    // stick the finger goes 81 right and 108 up from the centre.
    const glm::vec2 to = rect.center() + glm::normalize(toward) * rect.size() * 0.5f;
    runner.host().Pointer(eng::PointerPhase::Drag, to.x, to.y, pointer);
  }
  runner.After(Number(command.args[3]),
               [&runner, pointer] { runner.host().ReleasePointer(pointer); });
}

}  // namespace

void ControlScriptCommands::Register() {
  eng::ScriptCommandTable& table = eng::ScriptCommandTable::Game();
  table.Register("press", ScriptVerbChecks::Press, Press);
  table.Register("hold", ScriptVerbChecks::Hold, Hold);
  table.Register("stick", ScriptVerbChecks::Stick, Stick);
}

void ControlScriptCommands::Unregister() {
  eng::ScriptCommandTable& table = eng::ScriptCommandTable::Game();
  for (const char* verb : {"press", "hold", "stick"}) table.Unregister(verb);
}

}  // namespace game
