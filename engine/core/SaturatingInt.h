#pragma once

#include <climits>

namespace eng {

// Sums of saved counters (cash, levels, a prompt's count) stop at the ends of
// the int range instead of wrapping: a save edited up to the limit stays there.
class SaturatingInt {
 public:
  static int Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
  }
};

}  // namespace eng
