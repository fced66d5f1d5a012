#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Records every log line written while it exists (for tests and the script runner).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;  // any line holding the text
  int Count(std::string_view exactLine) const;  // lines equal to the text
  void Clear() { lines_.clear(); }

  void Record(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

 private:
  std::vector<Line> lines_;
};

}  // namespace eng
