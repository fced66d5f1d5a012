/*
 * Keeps one process-wide map from clip name to a ready clip or a loader that makes it. Get runs
 * the loader on the first request and stores the result, so later callers share one clip.
 * AddStandardClips fills the map with synth loaders, then wraps some of them so that a sound file
 * is tried first.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <utility>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct Entry {
  std::shared_ptr<AudioClip> clip;
  AudioClips::Loader loader;
};

// std::less<> lets the map be searched by string_view without building a string.
std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> registry;
  return registry;
}

const std::pair<const char*, AudioClips::Loader> kSynthClips[] = {
    {"PunchLight", &Synth::PunchLight},
    {"PunchHeavy", &Synth::PunchHeavy},
    {"Kick", &Synth::Kick},
    {"BlockedHit", &Synth::BlockedHit},
    {"Slap", &Synth::Slap},
    {"BodyDrop", &Synth::BodyDrop},
    {"Whoosh", &Synth::Whoosh},
    {"BatHit", &Synth::BatHit},
    {"KnifeHit", &Synth::KnifeHit},
    {"BallHit", &Synth::BallHit},
    {"Pickup", &Synth::Pickup},
    {"PropBreak", &Synth::PropBreak},
    {"RingBell", &Synth::RingBell},
    {"CrowdBed", &Synth::CrowdBed},
    {"CrowdCheer", &Synth::CrowdCheer},
    {"TimerTick", &Synth::TimerTick},
    {"Click", &Synth::Click},
    {"MusicLoop", &Synth::MusicLoop},
    {"FightMusic", &Synth::FightMusic},
    {"FightCall", &Synth::FightCall},
    {"LevelComplete", &Synth::LevelComplete},
    {"LevelFailed", &Synth::LevelFailed},
};

// Each name here must also be in kSynthClips, since the fallback calls the loader registered from
// there.
const char* const kSpokenCalls[] = {"FightCall", "LevelComplete", "LevelFailed"};

}  // namespace

void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  std::string name = clip->name();
  Registry()[name] = Entry{std::move(clip), nullptr};
}

void AudioClips::AddLoader(const std::string& name, Loader loader) {
  // Replacing an entry drops its cached clip too, so the next Get runs the new loader.
  Registry()[name] = Entry{nullptr, std::move(loader)};
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Warning(fmt::format("no audio clip named {}", name));
    return nullptr;
  }
  Entry& e = it->second;
  // A loader that returns null leaves the entry without a clip, so it runs again on the next Get.
  if (!e.clip && e.loader) e.clip = e.loader();
  return e.clip;
}

bool AudioClips::Has(std::string_view name) {
  return Registry().contains(name);
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Registry()) names.push_back(name);
  return names;
}

void AudioClips::Clear() {
  Registry().clear();
}

void AudioClips::AddStandardClips(const std::filesystem::path& soundDirectory) {
  for (const auto& [name, render] : kSynthClips) AddLoader(name, render);
  for (const char* name : kSpokenCalls) {
    std::filesystem::path file = soundDirectory / (std::string(name) + ".wav");
    if (!std::filesystem::exists(file)) continue;
    // Copied before AddLoader overwrites this entry; looking it up later would find the wrapper
    // itself.
    Loader synth = Registry()[name].loader;
    AddLoader(name, [file, name, synth]() {
      std::shared_ptr<AudioClip> spoken = WavFile::Load(file, name);
      return spoken ? spoken : synth();  // Load has said what was wrong with the file
    });
  }
}

}  // namespace eng
