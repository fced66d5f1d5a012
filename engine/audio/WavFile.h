#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

// RIFF WAVE files: integer PCM (8, 16, 24 or 32 bits) or 32-bit float, mono or
// stereo, at any rate (resampled to the mixer's). Anything else, or a damaged
// file, loads as null with a log line saying why.
class WavFile {
 public:
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string clipName);
  // `what` names the data in log lines (usually the file).
  static std::shared_ptr<AudioClip> Parse(std::span<const std::uint8_t> bytes, std::string clipName,
                                          std::string_view what);
  // 16-bit PCM at 48 kHz; false (and a log line) when the file cannot be written.
  static bool Save(const std::filesystem::path& file, const AudioClip& clip);
};

}  // namespace eng
