/*
 * Exercises the SDL device in real time: frames are pushed from the test's thread, and a callback
 * takes them out at its own pace. Because that pace is not under the tests' control, they sleep
 * between pushes and check bounds instead of exact values. A driver that cannot be opened is
 * covered as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace {

// Keeps the device topped up for a while, as the frame loop would.
void Feed(eng::AudioDevice& device, int milliseconds) {
  std::vector<float> buffer;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    // The device decides how much it needs; two floats go to a frame, left and right.
    int frames = device.FramesWanted(1.0f / 60.0f);
    buffer.assign(2 * frames, 0.1f);
    device.Submit(buffer.data(), frames);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(SdlAudioDeviceTest, TheCallbackDrainsWhatTheFramesMixed) {
  std::unique_ptr<eng::SdlAudioDevice> device = eng::SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);  // ctest runs with SDL's dummy driver
  // Even for a step of no time the empty device asks for more than one of its own buffers, so the
  // first callbacks have something to play.
  EXPECT_GT(device->FramesWanted(0.0f), device->bufferFrames());
  Feed(*device, 150);
  EXPECT_GT(device->framesPlayed(), 2 * device->bufferFrames());
  EXPECT_LT(device->framesStarved(), device->framesPlayed());
}

TEST(SdlAudioDeviceTest, AMissingDriverFallsBackAndTheGameStillGetsADevice) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied, because changing the variable may invalidate the pointer that getenv returned.
  std::string previous = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::LogCapture log;
  std::unique_ptr<eng::AudioDevice> device = eng::SdlAudioDevice::OpenOrFallBack();
  // Put back before the first assertion: a failing ASSERT leaves the test at once and would pass
  // the bad driver on to later tests.
  if (saved) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(log.Contains("audio: no sound device"));
  EXPECT_FALSE(device->name().empty());
}

TEST(SdlAudioDeviceTest, OnTheSoundCardVoicesMoveOnInRealTimeEvenWhenTheGameIsPaused) {
  eng::Time::Reset();
  eng::Engine engine;
  std::unique_ptr<eng::SdlAudioDevice> device = eng::SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  engine.AddSystem<eng::AudioSystem>(std::move(device));
  auto* source = eng::CreateObject("Music")->AddComponent<eng::AudioSource>();
  // Loops so that the source cannot reach its end and stop during the wait.
  source->clip = std::make_shared<eng::AudioClip>("theme", 1, std::vector<float>(48000, 0.1f));
  source->loop = true;
  source->Play();

  eng::Time::timeScale = 0.0f;
  // The wait is measured on the real clock. Game time is stopped, so a position beyond 0.1 s must
  // come from the device; the margin to 0.2 s allows for a slow start.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < end) {
    engine.Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(source->time(), 0.1f);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
