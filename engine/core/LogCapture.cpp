/*
 * Registers each capture with the log for exactly its own lifetime, and searches the lines
 * recorded so far, either for part of a line or for a whole one.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace eng {

LogCapture::LogCapture() { Log::Attach(this); }

LogCapture::~LogCapture() { Log::Detach(this); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view exactLine) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text == exactLine; }));
}

}  // namespace eng
