#include "engine/platform/RecordingHaptics.h"

#include "engine/core/Time.h"

namespace eng {

void RecordingHaptics::Vibrate(int milliseconds, float strength) {
  // A long session must not grow without end: the oldest half goes.
  constexpr std::size_t kKept = 4096;
  if (requests_.size() >= kKept) requests_.erase(requests_.begin(), requests_.begin() + kKept / 2);
  requests_.push_back({Time::time, milliseconds, strength});
}

}  // namespace eng
