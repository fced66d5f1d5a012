/*
 * Feeds an istream from a file descriptor in short polls, so that a quit signal ends the input
 * instead of leaving the reader blocked in read.
 */
#include "engine/platform/StandardInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/QuitSignals.h"

namespace eng {

StandardInput::int_type StandardInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    if (QuitSignals::received()) return traits_type::eof();
    pollfd wait{fd_, POLLIN, 0};
    const int ready = ::poll(&wait, 1, kPollMs);
    if (ready < 0 && errno != EINTR) return traits_type::eof();
    // A timeout or an interrupted poll goes round again to recheck the quit signal.
    if (ready <= 0) continue;
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace eng
