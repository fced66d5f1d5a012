/*
 * Carries out timed commands against a ScriptHost, taking them from a loaded list or a followed
 * stream. Both feed one queue of which only the front is tested, and a command goes to a built-in
 * verb or else to the game's command table. Work that must wait, such as letting go of a tap, sits
 * in a separate list of deferred actions. Advance drives it once per frame: deferred actions
 * first, then due commands, then the stream.
 */
#include "engine/platform/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace eng {

namespace {
// Frame times add up with rounding error: at 0.9999999 s a command for 1.0 already counts as due
// instead of slipping a frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kTapPointerCount = 50;
}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& out,
                           const ScriptCommandTable& gameCommands)
    : host_(host), out_(out), gameCommands_(gameCommands), parser_(gameCommands) {}

void ScriptRunner::Load(std::vector<ScriptCommand> commands) {
  // Replaces whatever was queued. The times must be absolute and ascending, since an early command
  // behind a late one waits for it.
  pending_.assign(commands.begin(), commands.end());
}

void ScriptRunner::Follow(std::istream& in) {
  in_ = &in;
}

bool ScriptRunner::Advance() {
  if (finished_) return false;
  // Counted down before anything runs, so an action queued during this call keeps its 1 and runs
  // in the next call at the earliest.
  for (Deferred& d : deferred_) d.frames = std::max(0, d.frames - 1);
  RunDueDeferred();
  RunDueCommands();
  if (in_ && !ReadUntilAhead()) return false;
  finished_ = finished_ || (pending_.empty() && deferred_.empty() && !in_);
  return !finished_;
}

bool ScriptRunner::Due(double time) const {
  return host_.Now() + kTimeEpsilon >= time;
}

void ScriptRunner::RunDueDeferred() {
  // Due actions are moved out first, because one may call After or NextFrame, which would change
  // deferred_ while it is being walked.
  std::vector<Deferred> due;
  std::erase_if(deferred_, [&](Deferred& d) {
    if (d.frames > 0 || !Due(d.due)) return false;
    due.push_back(std::move(d));
    return true;
  });
  for (Deferred& d : due) d.action();
}

void ScriptRunner::RunDueCommands() {
  while (!finished_ && !pending_.empty() && Due(pending_.front().time)) {
    ScriptCommand command = std::move(pending_.front());
    pending_.pop_front();
    Execute(command);
  }
}

// Lockstep: read on while every line read is already due, so the frames run
// only up to the time of the last line.
bool ScriptRunner::ReadUntilAhead() {
  std::string line;
  while (!finished_ && pending_.empty()) {
    if (!std::getline(*in_, line)) {
      // With the stream gone, Advance finishes as soon as both lists are empty.
      in_ = nullptr;
      return true;
    }
    ScriptParser::LineResult parsed = parser_.ParseLine(line, ++linesRead_);
    if (!parsed.error.empty()) {
      Log::Error(parsed.error);
      exitCode_ = 2;
      finished_ = true;
      return false;
    }
    if (!parsed.command) continue;
    // Read at 2.0 s, `at +0.5` becomes 2.5; it then stays queued, which ends this loop and lets
    // frames run.
    if (parsed.command->relative) parsed.command->time += host_.Now();
    parsed.command->relative = false;
    pending_.push_back(std::move(*parsed.command));
    RunDueCommands();
  }
  return !finished_;
}

void ScriptRunner::After(double seconds, std::function<void()> action) {
  deferred_.push_back({host_.Now() + seconds, 1, std::move(action)});
}

void ScriptRunner::NextFrame(std::function<void()> action) {
  // A due time of 0.0 has already passed, so only the frame count holds the action back.
  deferred_.push_back({0.0, 1, std::move(action)});
}

void ScriptRunner::Execute(const ScriptCommand& command) {
  const std::string& verb = command.verb;
  if (verb == "tap") return Tap(command);
  if (verb == "key") return Key(command);
  if (verb == "pointer") return Pointer(command);
  if (verb == "dump-state") return DumpState();
  if (verb == "screenshot") return Screenshot(command);
  if (verb == "pref") return Prefs::SetInt(command.args[0], std::stoi(command.args[1]));
  if (verb == "quit") {
    host_.Quit();
    finished_ = true;
    return;
  }
  const ScriptCommandTable::Entry* entry = gameCommands_.Find(verb);
  if (entry && entry->action) {
    entry->action(command, *this);
  } else {
    Log::Error(fmt::format("script line {}: nothing carries out '{}'", command.line, verb));
  }
}

void ScriptRunner::Tap(const ScriptCommand& command) {
  const std::string& name = command.args[0];
  const int pointer = nextTapPointer_;
  // Ids run from 900 to 949 and then wrap, so up to 50 taps in one frame each get a pointer of
  // their own.
  nextTapPointer_ = kTapPointerId + (nextTapPointer_ + 1 - kTapPointerId) % kTapPointerCount;
  if (!host_.PressWidget(name, pointer)) {
    Log::Error(fmt::format("script line {}: tap {}: no visible, pressable object of that name",
                           command.line, name));
    return;
  }
  NextFrame([this, pointer] { host_.ReleasePointer(pointer); });
}

void ScriptRunner::Key(const ScriptCommand& command) {
  std::string key = command.args[0];
  host_.Key(key, true);
  NextFrame([this, key] { host_.Key(key, false); });
}

void ScriptRunner::Pointer(const ScriptCommand& command) {
  const std::string& phase = command.args[0];
  PointerPhase p = phase == "down" ? PointerPhase::Down
                   : phase == "up" ? PointerPhase::Up
                                   : PointerPhase::Drag;
  float x = static_cast<float>(*ScriptParser::ParseNumber(command.args[1]));
  float y = static_cast<float>(*ScriptParser::ParseNumber(command.args[2]));
  int id = command.args.size() > 3 ? std::stoi(command.args[3]) : 0;
  host_.Pointer(p, x, y, id);
}

void ScriptRunner::DumpState() {
  // endl flushes, so a program that feeds the stream can read the state before it sends its next
  // line.
  out_ << host_.DumpState() << std::endl;
}

void ScriptRunner::Screenshot(const ScriptCommand& command) {
  if (!host_.Screenshot(command.args[0])) {
    Log::Error(fmt::format("script line {}: screenshot {} was not written", command.line,
                           command.args[0]));
  }
}

}  // namespace eng
