#pragma once

#include <string>

namespace eng {

// A named bus of the mixer ("SFX", "Music"): every source routed to it is
// scaled by its volume. Sources share a group through a shared_ptr.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string groupName, float groupVolume = 1.0f)
      : name(std::move(groupName)), volume(groupVolume) {}

  std::string name;
  float volume = 1.0f;
};

}  // namespace eng
