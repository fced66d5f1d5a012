#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct LogState {
  std::shared_ptr<spdlog::sinks::stderr_sink_st> stderrSink =
      std::make_shared<spdlog::sinks::stderr_sink_st>();
  std::shared_ptr<spdlog::sinks::basic_file_sink_st> fileSink;
  std::shared_ptr<spdlog::logger> logger;
  bool toStderr = true;
  bool timePrefix = false;
  std::vector<LogCapture*> captures;

  LogState() { Rebuild(); }

  void Rebuild() {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr) sinks.push_back(stderrSink);
    if (fileSink) sinks.push_back(fileSink);
    logger = std::make_shared<spdlog::logger>("turnbuckle", sinks.begin(), sinks.end());
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);  // lines are read from outside while the game runs
  }
};

LogState& State() {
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
  for (LogCapture* capture : s.captures) capture->Record(level, line);
  if (s.timePrefix) {
    s.logger->log(ToSpd(level), "[{:.3f}] {}", Time::time, line);
  } else {
    s.logger->log(ToSpd(level), "{}", line);
  }
}

void Log::ToStderr(bool on) {
  State().toStderr = on;
  State().Rebuild();
}

bool Log::ToFile(const std::filesystem::path& file) {
  try {
    State().fileSink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
  } catch (const spdlog::spdlog_ex& e) {
    State().fileSink.reset();
    State().Rebuild();
    Error(fmt::format("log: cannot write {}: {}", file.string(), e.what()));
    return false;
  }
  State().Rebuild();
  return true;
}

void Log::CloseFile() {
  State().fileSink.reset();
  State().Rebuild();
}

void Log::SetTimePrefix(bool on) { State().timePrefix = on; }

void Log::Flush() { State().logger->flush(); }

void Log::Attach(LogCapture* capture) { State().captures.push_back(capture); }

void Log::Detach(LogCapture* capture) { std::erase(State().captures, capture); }

}  // namespace eng
