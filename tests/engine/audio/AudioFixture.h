/*
 * Gives audio tests a running engine whose mixed output and event trace can be read back. Tests
 * make a source, call Run to step the engine, then look at the trace or at the device's last peak.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

// An engine with the audio system on the null device, stepped at 60 frames a second.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    // Time is static and outlives a fixture, so it is reset here before the engine is stepped.
    eng::Time::Reset();
    auto device = std::make_unique<eng::NullAudioDevice>();
    // Ownership moves into the audio system on the next line, so the raw pointer must be taken
    // first. It stays usable while engine_ keeps that system.
    device_ = device.get();
    audio_ = &engine_.AddSystem<eng::AudioSystem>(std::move(device));
  }

  // A constant level, so what the mixer makes of it reads straight off the output.
  static std::shared_ptr<eng::AudioClip> Tone(const std::string& name, float seconds,
                                              float level = 0.5f) {
    auto frames = static_cast<std::size_t>(seconds * eng::AudioClip::kSampleRate);
    return std::make_shared<eng::AudioClip>(name, 1, std::vector<float>(frames, level));
  }

  eng::AudioSource* MakeSource(const std::string& name, std::shared_ptr<eng::AudioClip> clip,
                               bool loop = false) {
    eng::SceneObject* object = eng::CreateObject(name);
    auto* source = object->AddComponent<eng::AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
  }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so Run(1.0f / 60.0f) is one frame even if the
    // product falls just short of 1.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }

  const std::vector<eng::AudioTraceEntry>& trace() { return device_->trace()->entries(); }
  // Returns a snapshot by value, whereas trace() refers to the live list and changes as events are
  // added or cleared.
  std::vector<eng::AudioTraceEntry> traceOf(const std::string& source) {
    return device_->trace()->Of(source);
  }

  eng::Engine engine_;
  eng::NullAudioDevice* device_ = nullptr;
  eng::AudioSystem* audio_ = nullptr;
};
