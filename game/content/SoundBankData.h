#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// How loud the fight sounds, as the designers mix it in data/sound-bank.json:
// the named effects and the level music of the sound-effect player (each a
// name, its clips, a volume and how often a positioned play may repeat), and
// the crowd around the ring.
class SoundBankData {
 public:
  static constexpr const char* kFileName = "sound-bank.json";

  struct Entry {
    std::string name;
    std::vector<std::string> clips;  // effects pick one at random, music plays the first
    float volume = 1.0f;             // 0..1, times the settings' effect or music volume
    float MinTimeBetweenCall = 0.0f;
    bool loop = false;
  };
  struct Crowd {
    float murmurVolume = 0.3f;  // the bed that loops all through a fight
    float roarVolume = 0.8f;    // over it when a fighter goes down
    float minTimeBetweenRoars = 2.5f;
    float matchCheerVolume = 1.0f;  // the cheer as a match starts
  };

  std::vector<Entry> effects;
  std::vector<Entry> music;
  Crowd crowd;

  // Read once from the shipped file, then kept.
  static const SoundBankData& Shipped();
  // A missing or bad file logs one line and gives no entries and the crowd above.
  static SoundBankData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, SoundBankData& out);
};

}  // namespace game
