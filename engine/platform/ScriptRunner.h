#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/ScriptCommand.h"
#include "engine/platform/ScriptHost.h"
#include "engine/platform/ScriptParser.h"

namespace eng {

// Runs a script's commands when the run's clock reaches their times. The
// frame loop calls Advance() before every frame. Input a command gives (a
// tap, a key) is delivered by the frames that follow.
//
// Following a stream (`--script -`) is lockstep: when nothing read is still
// ahead, Advance() waits for the next line, so frames do not run meanwhile;
// `at +S` then counts from the moment the line is read; the end of the stream
// ends the run once what it started has finished.
class ScriptRunner {
 public:
  static constexpr int kTapPointerId = 900;  // apart from fingers, the mouse and bindings

  ScriptRunner(ScriptHost& host, std::ostream& out,
               const ScriptCommandTable& gameCommands = ScriptCommandTable::Game());

  void Load(std::vector<ScriptCommand> commands);
  void Follow(std::istream& in);

  // Runs what is due; false once the script has nothing more to do.
  bool Advance();
  bool finished() const { return finished_; }
  // Non-zero when a followed stream sent a bad line (the run stops there).
  int exitCode() const { return exitCode_; }

  // For commands: a follow-up after some seconds, or on the next frame.
  void After(double seconds, std::function<void()> action);
  void NextFrame(std::function<void()> action);
  ScriptHost& host() { return host_; }
  std::ostream& out() { return out_; }

 private:
  struct Deferred {
    double due = 0.0;
    int frames = 0;  // frames still to run before it may act
    std::function<void()> action;
  };

  bool Due(double time) const;
  void RunDueCommands();
  void RunDueDeferred();
  bool ReadUntilAhead();
  void Execute(const ScriptCommand& command);
  void Tap(const ScriptCommand& command);
  void Key(const ScriptCommand& command);
  void Pointer(const ScriptCommand& command);
  void DumpState();
  void Screenshot(const ScriptCommand& command);

  ScriptHost& host_;
  std::ostream& out_;
  const ScriptCommandTable& gameCommands_;
  ScriptParser parser_;
  std::deque<ScriptCommand> pending_;
  std::vector<Deferred> deferred_;
  std::istream* in_ = nullptr;
  int linesRead_ = 0;
  int nextTapPointer_ = kTapPointerId;
  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace eng
