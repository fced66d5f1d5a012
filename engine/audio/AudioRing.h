#pragma once

#include <mutex>
#include <vector>

namespace eng {

// Stereo frames handed from the frame thread to the sound card's thread.
class AudioRing {
 public:
  explicit AudioRing(int capacityFrames);

  // Frames actually written: what does not fit is dropped.
  int Write(const float* samples, int frames);
  // Fills `frames` frames; missing ones are silence. Returns the frames that were queued.
  int Read(float* out, int frames);
  int queued() const;
  int capacity() const { return capacity_; }

 private:
  mutable std::mutex mutex_;
  std::vector<float> data_;
  int capacity_;
  int head_ = 0;  // next frame to read
  int count_ = 0;
};

}  // namespace eng
