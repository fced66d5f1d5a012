/*
 * Turns quit signals into a number that the frame loop polls between frames.
 */
#include "engine/platform/QuitSignals.h"

namespace eng {

QuitSignals::QuitSignals() {
  // Cleared before the handlers go in, so that a signal arriving during the install is kept.
  received_ = 0;
  // The flags stay 0, without SA_RESTART, so a signal interrupts a blocked read instead of letting
  // it resume.
  struct sigaction action {};
  action.sa_handler = &QuitSignals::Note;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
  sigaction(SIGHUP, &action, &previousHup_);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipe_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGHUP, &previousHup_, nullptr);
  sigaction(SIGPIPE, &previousPipe_, nullptr);
  received_ = 0;
}

void QuitSignals::Note(int signal) {
  received_ = signal;
}

}  // namespace eng
