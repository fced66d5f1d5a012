#pragma once

#include <csignal>

namespace eng {

// SIGTERM, SIGINT and SIGHUP (the terminal closed) end a run cleanly: the
// handler only notes the signal, and the frame loop saves the progress and
// quits between two frames (a phone's system ends a backgrounded game this
// way). SIGPIPE is ignored: a write to a reader that has gone fails, and the
// game goes on to its exit save. Installed for the life of the object; the
// previous handlers come back after it.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal received since the install, or 0.
  static int received() { return received_; }

 private:
  static void Note(int signal);

  static inline volatile std::sig_atomic_t received_ = 0;
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
  struct sigaction previousHup_ {};
  struct sigaction previousPipe_ {};
};

}  // namespace eng
