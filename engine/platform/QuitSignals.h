#pragma once

#include <csignal>

namespace eng {

// SIGTERM and SIGINT end a run cleanly: the handler only notes the signal,
// and the frame loop saves the progress and quits between two frames (a
// phone's system ends a backgrounded game this way). Installed for the life of
// the object; the previous handlers come back after it.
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
};

}  // namespace eng
