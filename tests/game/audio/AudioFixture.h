#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTrace.h"
#include "game/GameFixture.h"

namespace game_testing {

// A game fixture with the audio system on the null device, whose trace
// records every play, one-shot and stop.
class AudioFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    audio = &engine->AddSystem<eng::AudioSystem>();
  }

  static std::shared_ptr<const eng::AudioClip> MakeClip(const std::string& name,
                                                        float seconds = 0.5f) {
    auto frames = static_cast<std::size_t>(seconds * eng::AudioClip::kSampleRate);
    return std::make_shared<eng::AudioClip>(name, 1, std::vector<float>(frames, 0.1f));
  }
  const std::vector<eng::AudioTraceEntry>& trace() { return audio->trace()->entries(); }
  std::vector<eng::AudioTraceEntry> traceOf(const std::string& source) {
    return audio->trace()->Of(source);
  }
  // "<clip> <kind>" for each entry of one source, to compare as a list.
  std::vector<std::string> heard(const std::string& source) {
    std::vector<std::string> out;
    for (const auto& e : traceOf(source)) {
      out.push_back(e.clip + " " + std::string(eng::AudioTrace::KindName(e.kind)));
    }
    return out;
  }

  eng::AudioSystem* audio = nullptr;
};

}  // namespace game_testing
