#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// Clips by name, so scenes fetch their sounds without holding the synth.
// A clip added with a loader is made when it is first asked for, then kept.
class AudioClips {
 public:
  using Loader = std::function<std::shared_ptr<AudioClip>()>;

  static void Add(std::shared_ptr<AudioClip> clip);  // under its own name
  static void AddLoader(const std::string& name, Loader loader);
  // Null, and a log line, for a name nobody added.
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();

  // Every clip of the synth under its name; a spoken call shipped as
  // <soundDirectory>/<name>.wav replaces the synth's stinger of that name.
  static void AddStandardClips(const std::filesystem::path& soundDirectory);
};

}  // namespace eng
