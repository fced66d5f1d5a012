/*
 * The building blocks of the synthesized sounds: seeded noise, a filter, and functions that add
 * one layer to a buffer or reshape all of it. Each adding function finds its frames, clipped to
 * the buffer, and sums an enveloped tone or filtered noise onto what is there, so layers can go in
 * any order. The reshaping functions work on the finished sum, so they come after. Times are in
 * seconds and become frames in one place.
 */
#include "engine/audio/SynthTools.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 2.0f * kPi;
// 24 frames at 48 kHz: short enough to sound instant, long enough to avoid a click.
constexpr float kAttack = 0.0005f;
constexpr float kTail = 9.0f;  // decays until exp(-9): inaudible

// Frames [first, last) of a sound that starts at `start` and rings `seconds`, inside the buffer.
struct Span {
  int first, last;
};
// A sound wholly past the end yields an empty span, and one that runs over is cut. A start before
// zero moves to frame 0, and the sound still begins with its attack.
Span SpanOf(const SynthTools::Buffer& b, float start, float seconds) {
  int first = std::clamp(SynthTools::Frame(start), 0, static_cast<int>(b.size()));
  int last = std::clamp(SynthTools::Frame(start + seconds), first, static_cast<int>(b.size()));
  return {first, last};
}
}  // namespace

float SynthTools::Noise::Next() {
  return Uniform() * 2.0f - 1.0f;
}

// A xorshift generator: the same seed gives the same sequence. The state must not be zero, as zero
// maps to itself. Keeping 24 bits, all a float holds exactly, keeps the result below 1.
float SynthTools::Noise::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void SynthTools::Filter::Set(float cutoffHz, float q) {
  // The tangent grows without bound towards half the sample rate, so the cutoff stops at 45% of
  // it.
  float g = std::tan(kPi * std::clamp(cutoffHz, 10.0f, kRate * 0.45f) / kRate);
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// One step of a state-variable filter, giving low, band and high from the same input. The two
// memories carry over between calls, so samples must come in order and each signal needs its own
// filter.
SynthTools::Filter::Out SynthTools::Filter::Process(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

SynthTools::Buffer SynthTools::Silence(float seconds) {
  return Buffer(static_cast<std::size_t>(std::max(0, Frame(seconds))), 0.0f);
}

int SynthTools::Frame(float seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

float SynthTools::NoteHz(float midiNote) {
  // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
  return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

// A straight rise, then an exponential fall in which decay is the time to drop to about 37%, not
// the full length.
float SynthTools::Strike(float t, float decay) {
  if (t < kAttack) return t / kAttack;
  return std::exp(-(t - kAttack) / decay);
}

void SynthTools::AddThump(Buffer& b, float start, float f0, float f1, float sweep, float decay,
                          float gain) {
  Span s = SpanOf(b, start, decay * kTail);
  float phase = 0.0f;
  for (int i = s.first; i < s.last; ++i) {
    float t = static_cast<float>(i - s.first) / kRate;
    // Pitch slides from f0 towards f1: from 160 to 70 Hz with a sweep of 0.02 s, it is near 103 Hz
    // after 0.02 s. The phase is summed so the slide stays smooth.
    float hz = f1 + (f0 - f1) * std::exp(-t / sweep);
    phase += kTwoPi * hz / kRate;
    b[i] += gain * Strike(t, decay) * std::sin(phase);
  }
}

void SynthTools::AddNoise(Buffer& b, float start, std::uint32_t seed, float lowHz, float highHz,
                          float decay, float gain) {
  Span s = SpanOf(b, start, decay * kTail);
  Noise noise(seed);
  Filter high(lowHz), low(highHz);
  for (int i = s.first; i < s.last; ++i) {
    float t = static_cast<float>(i - s.first) / kRate;
    float x = low.Process(high.Process(noise.Next()).high).low;
    b[i] += gain * Strike(t, decay) * x;
  }
}

void SynthTools::AddBand(Buffer& b, float start, std::uint32_t seed, float centreHz, float q,
                         float decay, float gain) {
  Span s = SpanOf(b, start, decay * kTail);
  Noise noise(seed);
  Filter band(centreHz, q);
  // A narrow band loses level; q brings it back roughly to the noise's own.
  float makeUp = std::sqrt(std::max(q, 1.0f));
  for (int i = s.first; i < s.last; ++i) {
    float t = static_cast<float>(i - s.first) / kRate;
    b[i] += gain * makeUp * Strike(t, decay) * band.Process(noise.Next()).band;
  }
}

void SynthTools::AddPartial(Buffer& b, float start, float hz, float decay, float gain) {
  Span s = SpanOf(b, start, decay * kTail);
  for (int i = s.first; i < s.last; ++i) {
    float t = static_cast<float>(i - s.first) / kRate;
    b[i] += gain * Strike(t, decay) * std::sin(kTwoPi * hz * t);
  }
}

void SynthTools::AddPluck(Buffer& b, float start, float hz, float length, float cutoffHz,
                          float gain) {
  Span s = SpanOf(b, start, length + 0.05f);
  Filter filter(cutoffHz, 0.9f);
  float phase = 0.0f;
  for (int i = s.first; i < s.last; ++i) {
    float t = static_cast<float>(i - s.first) / kRate;
    phase += hz / kRate;
    // Wrapping phase to 0..1 makes the sawtooth, which the filter then softens.
    phase -= std::floor(phase);
    // Held for `length`, then a 50 ms release, so notes never click off.
    float release = t < length ? 1.0f : std::max(0.0f, 1.0f - (t - length) / 0.05f);
    float env = Strike(t, std::max(length, 0.05f)) * release;
    b[i] += gain * env * filter.Process(2.0f * phase - 1.0f).low;
  }
}

void SynthTools::Mix(Buffer& into, const Buffer& from, float gain, float start) {
  int offset = Frame(start);
  for (std::size_t i = 0; i < from.size(); ++i) {
    // A negative start is treated as zero. The target never grows: samples past its end are
    // dropped.
    std::size_t j = i + static_cast<std::size_t>(std::max(offset, 0));
    if (j >= into.size()) break;
    into[j] += gain * from[i];
  }
}

void SynthTools::Saturate(Buffer& b, float drive) {
  // Output stays within -1..1; a higher drive flattens peaks more and lifts quiet parts.
  for (float& x : b) x = std::tanh(x * drive);
}

void SynthTools::LowPass(Buffer& b, float cutoffHz) {
  Filter filter(cutoffHz);
  for (float& x : b) x = filter.Process(x).low;
}

void SynthTools::Normalize(Buffer& b, float peak) {
  float loudest = 0.0f;
  for (float x : b) loudest = std::max(loudest, std::abs(x));
  // A silent buffer stays as it is, since scaling would divide by zero.
  if (loudest <= 0.0f) return;
  for (float& x : b) x *= peak / loudest;
}

void SynthTools::FoldTail(Buffer& b, float loopSeconds) {
  std::size_t loop = static_cast<std::size_t>(std::max(1, Frame(loopSeconds)));
  if (b.size() <= loop) return;
  // With an 8 s loop, the sample at 8.1 s is added at 0.1 s, as if the previous round were still
  // ringing. The remainder also wraps a tail longer than the loop.
  for (std::size_t i = loop; i < b.size(); ++i) b[i % loop] += b[i];
  b.resize(loop);
}

void SynthTools::CrossfadeLoop(Buffer& b, float loopSeconds, float fadeSeconds) {
  std::size_t loop = static_cast<std::size_t>(std::max(1, Frame(loopSeconds)));
  std::size_t fade =
      std::min(static_cast<std::size_t>(Frame(fadeSeconds)), b.size() - std::min(b.size(), loop));
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal power: the two stretches of noise are unrelated.
    float w = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 this is exactly the sample that followed the loop's last one, so the jump back
    // continues the sound. The extra stretch then fades out as the original start fades in.
    b[i] = b[i] * std::sin(w) + b[loop + i] * std::cos(w);
  }
  b.resize(std::min(b.size(), loop));
}

}  // namespace eng
