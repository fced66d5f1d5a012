#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AudioEventKind { Play, OneShot, Stop };

// One thing a source did, as heard at the listener: volume is the source's
// volume x its group's x the distance factor x the one-shot's scale, taken
// when the frame's sound is mixed, so that settings made right after Play in
// the same frame count (as they do for what is heard).
struct AudioTraceEntry {
  double time = 0.0;   // game seconds
  std::string source;  // the source's scene object
  std::string clip;
  AudioEventKind kind = AudioEventKind::Play;
  float volume = 0.0f;
};

// What played during a run, for checking headless runs from outside.
class AudioTrace {
 public:
  // Returns the entry's serial number: entries keep theirs across a Clear.
  std::uint64_t Add(AudioTraceEntry entry);
  // Nothing when that entry has been cleared away.
  void SetVolume(std::uint64_t serial, float volume);
  const std::vector<AudioTraceEntry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // Entries of one source object, in order.
  std::vector<AudioTraceEntry> Of(std::string_view sourceName) const;

  // "[12.345] <source object> <clip> <play|oneshot|stop> <volume>"
  static std::string Line(const AudioTraceEntry& entry);
  static std::string_view KindName(AudioEventKind kind);
  // false (and a log line) when the file cannot be written.
  bool WriteFile(const std::filesystem::path& file) const;

 private:
  std::vector<AudioTraceEntry> entries_;
  std::uint64_t added_ = 0;
};

}  // namespace eng
