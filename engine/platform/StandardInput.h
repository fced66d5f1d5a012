#pragma once

#include <istream>
#include <streambuf>

namespace eng {

// Standard input for `--script -`: a wait for the next line also ends when a
// quit signal arrives (whichever thread took it, even one that came just
// before the wait began), so the run can save and say why it stops. Reads
// then see the end of the input.
class StandardInput : public std::streambuf {
 public:
  explicit StandardInput(int fd = 0) : fd_(fd), stream_(this) {}
  std::istream& stream() { return stream_; }

 protected:
  int_type underflow() override;

 private:
  static constexpr int kPollMs = 50;  // how soon a signal is seen while waiting
  int fd_;
  char buffer_[4096];
  std::istream stream_;
};

}  // namespace eng
