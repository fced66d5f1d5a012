#include "engine/platform/QuitSignals.h"

namespace eng {

QuitSignals::QuitSignals() {
  received_ = 0;
  struct sigaction action {};
  action.sa_handler = &QuitSignals::Note;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  received_ = 0;
}

void QuitSignals::Note(int signal) {
  received_ = signal;
}

}  // namespace eng
