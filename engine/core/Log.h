#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine log: plain-text lines, to stderr and/or a file (and, in the
// browser, to its console at the debug level), optionally prefixed with the
// game time as "[12.345] ". Captures (LogCapture) see every line.
class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  static void ToStderr(bool on);
  static bool ToFile(const std::filesystem::path& file);  // false (and a line) if it cannot open
  static void CloseFile();
  // The browser's console at its debug level, which the console hides until
  // asked for it (web builds; elsewhere nothing).
  static void ToBrowserConsole(bool on);
  static void SetTimePrefix(bool on);
  static void Flush();

 private:
  friend class LogCapture;
  static void Attach(class LogCapture* capture);
  static void Detach(class LogCapture* capture);
};

}  // namespace eng
