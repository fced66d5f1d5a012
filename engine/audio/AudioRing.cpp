/*
 * A fixed-size circular buffer of stereo frames, guarded by one mutex. Positions and counts are in
 * frames, so sample offsets are doubled, and each copy is split in two where it wraps past the
 * end.
 */
#include "engine/audio/AudioRing.h"

#include <algorithm>
#include <cstring>

namespace eng {

AudioRing::AudioRing(int capacityFrames)
    : data_(static_cast<std::size_t>(std::max(1, capacityFrames)) * 2),
      capacity_(std::max(1, capacityFrames)) {}

int AudioRing::Write(const float* samples, int frames) {
  std::lock_guard lock(mutex_);
  int n = std::clamp(frames, 0, capacity_ - count_);
  // With capacity 8, head 6 and 1 queued, writing 3 frames starts at 7: one goes there, two at the
  // start.
  int tail = (head_ + count_) % capacity_;
  int first = std::min(n, capacity_ - tail);
  std::memcpy(&data_[2 * tail], samples, sizeof(float) * 2 * first);
  std::memcpy(&data_[0], samples + 2 * first, sizeof(float) * 2 * (n - first));
  count_ += n;
  return n;
}

int AudioRing::Read(float* out, int frames) {
  std::lock_guard lock(mutex_);
  int n = std::clamp(frames, 0, count_);
  int first = std::min(n, capacity_ - head_);
  std::memcpy(out, &data_[2 * head_], sizeof(float) * 2 * first);
  std::memcpy(out + 2 * first, &data_[0], sizeof(float) * 2 * (n - first));
  std::memset(out + 2 * n, 0, sizeof(float) * 2 * std::max(0, frames - n));
  head_ = (head_ + n) % capacity_;
  count_ -= n;
  return n;
}

int AudioRing::queued() const {
  std::lock_guard lock(mutex_);
  return count_;
}

}  // namespace eng
