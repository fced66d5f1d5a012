/*
 * Routes vibration requests to the installed haptics, or to one shared recorder while none is
 * installed.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace eng {

Haptics& Haptics::Current() {
  if (installed_) return *installed_;
  return Recorder();
}

void Haptics::Install(std::unique_ptr<Haptics> haptics) {
  installed_ = std::move(haptics);
}

RecordingHaptics& Haptics::Recorder() {
  static RecordingHaptics recorder;
  return recorder;
}

}  // namespace eng
