#pragma once

#include <vector>

#include "engine/platform/Haptics.h"

namespace eng {

// Haptics with no device: each request is kept, with the game time it was
// asked at, for tests and headless runs to read.
class RecordingHaptics : public Haptics {
 public:
  struct Request {
    double time = 0.0;
    int milliseconds = 0;
    float strength = 0.0f;
  };

  void Vibrate(int milliseconds, float strength) override;

  const std::vector<Request>& requests() const { return requests_; }
  void Clear() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

}  // namespace eng
