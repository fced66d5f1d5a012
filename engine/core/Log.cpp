/*
 * Sends each log line to the attached captures and then through one spdlog logger to stderr, a
 * file or the browser console. All of it shares a single LogState; changing a destination updates
 * its sink there and rebuilds the logger, while the time prefix is just read at each write. The
 * sinks take no locks, so logging belongs on one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

// Each line to console.debug: the page's player never sees it unless the
// console is opened at its verbose level.
class BrowserConsoleSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // The buffer has no terminating zero, which UTF8ToString needs, hence the copy. The
    // formatter's line ending goes because console.debug ends the line itself.
    std::string text(line.data(), line.size());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
#ifdef __EMSCRIPTEN__
    EM_ASM({ console.debug(UTF8ToString($0)); }, text.c_str());
#endif
  }
  void flush_() override {}
};

struct LogState {
  std::shared_ptr<spdlog::sinks::stderr_sink_st> stderrSink =
      std::make_shared<spdlog::sinks::stderr_sink_st>();
  std::shared_ptr<spdlog::sinks::basic_file_sink_st> fileSink;
  std::shared_ptr<BrowserConsoleSink> consoleSink;
  std::shared_ptr<spdlog::logger> logger;
  bool toStderr = true;
  bool timePrefix = false;
  // Not owned: a capture must be detached before it is destroyed.
  std::vector<LogCapture*> captures;

  LogState() { Rebuild(); }

  void Rebuild() {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr) sinks.push_back(stderrSink);
    if (fileSink) sinks.push_back(fileSink);
    if (consoleSink) sinks.push_back(consoleSink);
    logger = std::make_shared<spdlog::logger>("turnbuckle", sinks.begin(), sinks.end());
    // Only the bare text; Write adds the time prefix itself because it shows game time, not the
    // clock.
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);  // lines are read from outside while the game runs
  }
};

LogState& State() {
  // Made on first use, so logging also works while other statics are being initialised.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    default:
      return spdlog::level::info;
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  // Captures get the line without the time prefix. Record must not attach or detach captures, as
  // that would change the list being walked.
  for (LogCapture* capture : s.captures) capture->Record(level, line);
  if (s.timePrefix) {
    s.logger->log(ToSpd(level), "[{:.3f}] {}", Time::time, line);
  } else {
    // Passed as an argument, not as the format, so braces in a line stay plain text.
    s.logger->log(ToSpd(level), "{}", line);
  }
}

void Log::ToStderr(bool on) {
  State().toStderr = on;
  State().Rebuild();
}

bool Log::ToFile(const std::filesystem::path& file) {
  try {
    // True empties an existing file instead of appending to it.
    State().fileSink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
  } catch (const spdlog::spdlog_ex& e) {
    State().fileSink.reset();
    // Rebuilt before the error is reported, so the report goes to the remaining sinks. A file
    // opened earlier is dropped too.
    State().Rebuild();
    Error(fmt::format("log: cannot write {}: {}", file.string(), e.what()));
    return false;
  }
  State().Rebuild();
  return true;
}

void Log::CloseFile() {
  State().fileSink.reset();
  // The old logger also holds the file sink, so the file closes only once the logger is replaced.
  State().Rebuild();
}

void Log::ToBrowserConsole(bool on) {
#ifdef __EMSCRIPTEN__
  State().consoleSink = on ? std::make_shared<BrowserConsoleSink>() : nullptr;
  State().Rebuild();
#else
  (void)on;
#endif
}

void Log::SetTimePrefix(bool on) { State().timePrefix = on; }

void Log::Flush() { State().logger->flush(); }

void Log::Attach(LogCapture* capture) { State().captures.push_back(capture); }

// Removes every entry for this capture, even if it was attached twice.
void Log::Detach(LogCapture* capture) { std::erase(State().captures, capture); }

}  // namespace eng
