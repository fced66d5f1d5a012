/*
 * Renders one buffer of stereo sound from the sources it is given. For each source that is not
 * paused and has voices, distance and direction to the listener become a left and a right gain,
 * and each voice adds its samples at those gains and moves its own frame on. Master volume and the
 * limit to -1..1 come last, on the finished sum.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include <glm/glm.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
constexpr float kNearest = 0.01f;  // metres; keeps the roll-off finite at the listener
}

void Mixer::Mix(const std::vector<AudioSource*>& sources, const AudioListener* listener, float* out,
                int frames) const {
  if (frames <= 0) return;  // a paused frame asks for none, and may pass no buffer
  std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(std::max(frames, 0)));
  for (AudioSource* source : sources) {
    // A paused source's voices keep their frame, so they resume where they stopped.
    if (source->isPaused() || source->voices().empty()) continue;
    SourceGains g = Gains(*source, listener);
    for (AudioVoice& voice : source->voices()) {
      float scale = voice.volumeScale;
      MixVoice(voice, !voice.oneShot && source->loop, g.left * scale, g.right * scale, out, frames);
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * masterVolume, -1.0f, 1.0f);
}

SourceGains Mixer::Gains(const AudioSource& source, const AudioListener* listener) {
  float volume = std::clamp(source.volume, 0.0f, 1.0f);
  if (source.outputAudioMixerGroup) volume *= std::max(0.0f, source.outputAudioMixerGroup->volume);
  float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  // Without a listener, or for a flat 2D source, both ears get the plain volume and no position is
  // read.
  if (!listener || blend <= 0.0f) return {volume, volume, volume};

  glm::vec3 offset = source.transform().position() - listener->transform().position();
  float distance = glm::length(offset);
  float factor = DistanceFactor(distance, source.minDistance, source.maxDistance);
  // A blend of 0.5 at factor 0.2 gives 0.5 + 0.1 = 0.6 of the volume.
  volume *= (1.0f - blend) + blend * factor;
  // Balance rather than equal power: a source straight ahead is not louder than one to the side.
  float pan = distance > kNearest
                  ? blend * glm::dot(offset / distance, listener->transform().right())
                  : 0.0f;
  return {volume, volume * std::min(1.0f, 1.0f - pan), volume * std::min(1.0f, 1.0f + pan)};
}

float Mixer::DistanceFactor(float distance, float minDistance, float maxDistance) {
  // Raising the far limit to the near one keeps the clamp's bounds in order. With limits 2 and 10,
  // distance 5 gives 0.4 and distance 50 gives 0.2.
  float nearest = std::max(minDistance, kNearest);
  float farthest = std::max(maxDistance, nearest);
  return std::clamp(nearest / std::clamp(distance, nearest, farthest), 0.0f, 1.0f);
}

void Mixer::MixVoice(AudioVoice& voice, bool loop, float left, float right, float* out,
                     int frames) {
  const AudioClip& clip = *voice.clip;
  const std::int64_t length = clip.frames();
  const int channels = clip.channels();
  int done = 0;
  // Each pass mixes one unbroken stretch of the clip. A looping 100-frame clip at frame 90 fills
  // 256 frames in chunks of 10, 100, 100 and 46.
  while (done < frames) {
    if (voice.frame >= length) {
      // An empty clip must leave here even when looping, as its chunks of 0 frames would never
      // fill the buffer.
      if (!loop || length == 0) break;
      voice.frame = 0;
    }
    int chunk = static_cast<int>(std::min<std::int64_t>(frames - done, length - voice.frame));
    const float* src = clip.samples().data() + voice.frame * channels;
    float* dst = out + 2 * done;
    if (channels == 1) {
      for (int i = 0; i < chunk; ++i) {
        dst[2 * i] += src[i] * left;
        dst[2 * i + 1] += src[i] * right;
      }
    } else {
      for (int i = 0; i < chunk; ++i) {
        dst[2 * i] += src[2 * i] * left;
        dst[2 * i + 1] += src[2 * i + 1] * right;
      }
    }
    voice.frame += chunk;
    done += chunk;
  }
  if (!loop && voice.frame >= length) voice.finished = true;
}

}  // namespace eng
