/*
 * Appends audio events to a list in memory, formats them as text lines and writes them to a file.
 * Serial numbers count every entry ever added, so SetVolume can find an entry even after earlier
 * ones were cleared.
 */
#include "engine/audio/AudioTrace.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

std::uint64_t AudioTrace::Add(AudioTraceEntry entry) {
  entries_.push_back(std::move(entry));
  return added_++;
}

void AudioTrace::SetVolume(std::uint64_t serial, float volume) {
  // After 5 adds with 2 entries left, first is 3, so serial 4 is at index 1 and serial 2 is
  // ignored.
  const std::uint64_t first = added_ - entries_.size();
  if (serial >= first && serial < added_) entries_[serial - first].volume = volume;
}

std::vector<AudioTraceEntry> AudioTrace::Of(std::string_view sourceName) const {
  std::vector<AudioTraceEntry> out;
  for (const AudioTraceEntry& e : entries_) {
    if (e.source == sourceName) out.push_back(e);
  }
  return out;
}

std::string_view AudioTrace::KindName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::OneShot:
      return "oneshot";
    case AudioEventKind::Stop:
      return "stop";
  }
  return "?";
}

std::string AudioTrace::Line(const AudioTraceEntry& entry) {
  return fmt::format("[{:.3f}] {} {} {} {:.2f}", entry.time, entry.source, entry.clip,
                     KindName(entry.kind), entry.volume);
}

bool AudioTrace::WriteFile(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::trunc);
  for (const AudioTraceEntry& e : entries_) out << Line(e) << '\n';
  // Flushed before the check, so that a write failing at this point also counts.
  out.flush();
  if (!out) {
    Log::Error(fmt::format("cannot write the audio trace to {}", file.string()));
    return false;
  }
  return true;
}

}  // namespace eng
