#pragma once

#include <memory>

namespace eng {

class RecordingHaptics;

// A short buzz of the phone, or of the gamepad in the player's hands. The game
// asks; the platform's haptics do what the device can (nothing, if it has no
// motor). Until a backend installs its own, requests go to a recorder that only
// remembers them: headless runs and tests read what was asked from there.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // strength 0..1 (a phone's motor has one strength and ignores it).
  virtual void Vibrate(int milliseconds, float strength) = 0;

  static Haptics& Current();
  // Null: back to the recorder.
  static void Install(std::unique_ptr<Haptics> haptics);
  // The recorder that stands in while no device's haptics are installed.
  static RecordingHaptics& Recorder();

 private:
  static inline std::unique_ptr<Haptics> installed_;
};

}  // namespace eng
