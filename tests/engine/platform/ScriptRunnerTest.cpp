/*
 * Drives a ScriptRunner against a fake host whose clock is a frame counter, and compares the
 * recorded events frame by frame. Commands come either from a parsed list through Load() or one
 * line at a time from a stream through Follow(). RunFrames() then calls Advance() before each
 * frame until it returns false, which means that no command, key release or timed action is left.
 * What the script did to the host lands in events, dumps go to the output stream and faults to the
 * log.
 */
#include "engine/platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace eng {
namespace {

// Records what the script did, stamped with the frame it happened before.
class FakeHost : public ScriptHost {
 public:
  // Time follows the frame counter at 60 a second, so a command at 0.5 s runs at exactly frame 30
  // on a machine of any speed.
  double Now() const override { return frame / 60.0; }
  // Knows one widget. For any other name it records nothing and returns false, which stands for a
  // missing object.
  bool PressWidget(const std::string& name, int pointerId) override {
    if (name != "PlayButton") return false;
    Record(fmt::format("press {} {}", name, pointerId));
    return true;
  }
  void ReleasePointer(int pointerId) override { Record(fmt::format("release {}", pointerId)); }
  void Key(const std::string& key, bool down) override {
    Record(fmt::format("key {} {}", key, down ? "down" : "up"));
  }
  void Pointer(PointerPhase phase, float x, float y, int id) override {
    // Indexed by the phase's value, so the names must stay in the order of the PointerPhase
    // enumerators.
    const char* names[] = {"down", "drag", "up"};
    Record(fmt::format("pointer {} {} {} {}", names[static_cast<int>(phase)], x, y, id));
  }
  std::string DumpState() override { return fmt::format("{{\"frame\": {}}}", frame); }
  bool Screenshot(const std::string& file) override {
    // Records the request but reports failure, so that the runner's error path can be tested.
    Record("screenshot " + file);
    return false;
  }
  void Quit() override { Record("quit"); }

  void Record(const std::string& what) { events.push_back(fmt::format("{}: {}", frame, what)); }

  int frame = 0;
  std::vector<std::string> events;
};

// Frames run while the runner has something to do, as the frame loop does.
int RunFrames(ScriptRunner& runner, FakeHost& host, int limit = 100000) {
  while (runner.Advance() && host.frame < limit) ++host.frame;
  return host.frame;
}

// For scripts that use engine commands alone, as the verb table is empty. A bad line fails the
// calling test.
std::vector<ScriptCommand> Parse(const std::string& text) {
  ScriptCommandTable none;
  ScriptParser::Result r = ScriptParser(none).Parse(text);
  EXPECT_TRUE(r.ok());
  return r.commands;
}

TEST(ScriptRunner, RunsEachCommandWhenItsTimeComes) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  runner.Load(
      Parse("at 0 pointer down 10 20\n"
            "at 0.5 pointer drag 30 40 2\n"
            "at 1 tap PlayButton\n"
            "at 1 key Escape\n"
            "at 2 dump-state\n"
            "at 2.5 pointer up 30 40\n"));
  EXPECT_EQ(RunFrames(runner, host), 150);
  // A tap presses at its own frame and lets go one frame later, 60 then 61, so the game sees the
  // press for a frame; keys do the same. Taps use pointer 900, apart from the ids a script gives,
  // and a pointer line without an id uses 0.
  EXPECT_EQ(host.events, (std::vector<std::string>{
                             "0: pointer down 10 20 0", "30: pointer drag 30 40 2",
                             "60: press PlayButton 900", "60: key Escape down", "61: release 900",
                             "61: key Escape up", "150: pointer up 30 40 0"}));
  EXPECT_EQ(out.str(), "{\"frame\": 120}\n");
}

TEST(ScriptRunner, TapOnAMissingObjectLogsAnErrorAndGoesOn) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  runner.Load(Parse("at 1 tap NoSuchButton\nat 2 key J\n"));
  LogCapture log;
  RunFrames(runner, host);
  EXPECT_EQ(log.Count("script line 1: tap NoSuchButton: no visible, pressable object of that name"),
            1);
  // The failed tap leaves no release behind, since nothing was pressed.
  EXPECT_EQ(host.events, (std::vector<std::string>{"120: key J down", "121: key J up"}));
}

TEST(ScriptRunner, QuitEndsTheScriptAndLaterLinesNeverRun) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  runner.Load(Parse("at 1 quit\nat 2 key J\n"));
  // The run stops in the same frame as the quit, 60, although a line at 2 s is still waiting.
  EXPECT_EQ(RunFrames(runner, host), 60);
  EXPECT_EQ(host.events, std::vector<std::string>{"60: quit"});
}

TEST(ScriptRunner, FailedScreenshotIsLogged) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  runner.Load(Parse("at 0 screenshot shot.png\n"));
  LogCapture log;
  RunFrames(runner, host);
  EXPECT_TRUE(log.Contains("script line 1: screenshot shot.png was not written"));
}

TEST(ScriptRunner, GameCommandsActAndMayHoldForAWhile) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable table;
  table.Register(
      "hold", [](const std::vector<std::string>&) { return std::string(); },
      [](const ScriptCommand& command, ScriptRunner& runner) {
        // The words after the verb are "L", "for" and "0.5", so the key is args[0] and the length
        // args[2].
        std::string key = command.args[0];
        runner.host().Key(key, true);
        // The key is captured by value because this function has returned by the time the callback
        // runs; the runner itself lives on and can be held by reference.
        runner.After(std::stod(command.args[2]), [&runner, key] { runner.host().Key(key, false); });
      });
  ScriptRunner runner(host, out, table);
  ScriptParser::Result parsed = ScriptParser(table).Parse("at 1 hold L for 0.5\n");
  ASSERT_TRUE(parsed.ok());
  runner.Load(parsed.commands);
  // Pressed at 1 s and held for 0.5 s, the key goes up at frame 90. The waiting callback keeps the
  // runner busy after the last command, or the run would end at 60 with the key down.
  EXPECT_EQ(RunFrames(runner, host), 90);
  EXPECT_EQ(host.events, (std::vector<std::string>{"60: key L down", "90: key L up"}));
}

// Another program writes a line, waits for the dump, then writes the next one.
class DrivenStream : public std::streambuf {
 public:
  DrivenStream(std::vector<std::string> lines, FakeHost& host) : lines_(lines), host_(host) {}
  std::vector<int> framesAtRead;

 protected:
  // Hands out one line per call and notes the frame at which it was asked for. Giving more at once
  // would hide when the runner really reads.
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    framesAtRead.push_back(host_.frame);
    current_ = lines_[next_++] + "\n";
    // The stream reads straight from this string, so it is a member and changes just when the old
    // line has been used up.
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  FakeHost& host_;
  std::size_t next_ = 0;
  std::string current_;
};

TEST(ScriptRunner, FollowsAStreamInLockstep) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  DrivenStream lines(
      {"at 1 dump-state", "# thinking", "at +0.5 dump-state", "at 0.1 dump-state", "at +1 key J"},
      host);
  std::istream in(&lines);
  runner.Follow(in);
  // The late line "at 0.1" runs at 1.5 s, and "+1" counts from there, not from 0.1: 2.5 s is frame
  // 150, and the key's release makes it 151.
  EXPECT_EQ(RunFrames(runner, host), 151);
  // Each line is read only once the game has run up to the line before.
  EXPECT_EQ(lines.framesAtRead, (std::vector<int>{0, 60, 60, 90, 90}));
  // A line already in the past runs at once.
  EXPECT_EQ(out.str(), "{\"frame\": 60}\n{\"frame\": 90}\n{\"frame\": 90}\n");
  // The end of the stream ends the run once the key is let go.
  EXPECT_EQ(host.events, (std::vector<std::string>{"150: key J down", "151: key J up"}));
  EXPECT_EQ(runner.exitCode(), 0);
}

TEST(ScriptRunner, BadLineInAStreamStopsTheRunWithCodeTwo) {
  FakeHost host;
  std::ostringstream out;
  ScriptCommandTable none;
  ScriptRunner runner(host, out, none);
  std::istringstream in("at 1 key J\nat 2 fly\nat 3 key K\n");
  runner.Follow(in);
  LogCapture log;
  // The bad line is read only after the first one has run at frame 60, and the run stops there.
  // Neither the release of J nor the third line takes place.
  EXPECT_EQ(RunFrames(runner, host), 60);
  EXPECT_EQ(runner.exitCode(), 2);
  EXPECT_TRUE(log.Contains("script line 2: unknown command 'fly'"));
  EXPECT_EQ(host.events, std::vector<std::string>{"60: key J down"});
}

}  // namespace
}  // namespace eng
