// Mixing cost of a busy fight: 32 voices (music, crowd, hits; half of them
// positioned around the listener) into one 10 ms buffer at 48 kHz stereo.
// Goal: at most 0.5 ms per buffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace {

constexpr int kVoices = 32;
constexpr int kBufferFrames = eng::AudioClip::kSampleRate / 100;  // 10 ms

const char* const kClipNames[] = {"MusicLoop", "CrowdBed", "PunchLight", "PunchHeavy",
                                  "Kick",      "Slap",     "BodyDrop",   "Whoosh"};

struct Fight {
  eng::Engine engine;
  eng::AudioSystem* audio = nullptr;
  std::vector<eng::AudioSource*> sources;

  Fight() {
    eng::Time::Reset();
    audio = &engine.AddSystem<eng::AudioSystem>();
    eng::AudioClips::AddStandardClips("/nonexistent");
    eng::CreateObject("Main Camera")->AddComponent<eng::AudioListener>();
    for (int i = 0; i < kVoices; ++i) sources.push_back(MakeVoice(i));
  }

  eng::AudioSource* MakeVoice(int i) {
    eng::SceneObject* object = eng::CreateObject("Voice");
    object->transform().SetPosition({static_cast<float>(i % 8) - 4.0f, 0.0f, 2.0f + i});
    auto* source = object->AddComponent<eng::AudioSource>();
    source->clip = eng::AudioClips::Get(kClipNames[i % 8]);
    source->loop = true;  // every voice sounds for the whole run
    source->spatialBlend = i % 2 ? 1.0f : 0.0f;
    source->minDistance = 4.0f;
    source->Play();
    return source;
  }
};

void BM_MixThirtyTwoVoices(benchmark::State& state) {
  Fight fight;
  eng::Mixer mixer;
  std::vector<float> buffer(2 * kBufferFrames);
  for (auto _ : state) {
    mixer.Mix(fight.sources, fight.audio->listener(), buffer.data(), kBufferFrames);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.counters["voices"] = kVoices;
  state.counters["buffer_ms"] = 10;
}
BENCHMARK(BM_MixThirtyTwoVoices)->Unit(benchmark::kMicrosecond);

// The whole end-of-frame step on the null device, for a frame of 10 ms of game time.
void BM_PresentThirtyTwoVoices(benchmark::State& state) {
  Fight fight;
  for (auto _ : state) fight.audio->Present(0.01f);
  state.counters["voices"] = kVoices;
}
BENCHMARK(BM_PresentThirtyTwoVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
