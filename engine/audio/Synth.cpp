/*
 * Renders each game sound into a new clip. Most recipes start from a silent buffer, add layers of
 * falling tones, filtered noise and ringing partials at chosen times, shape the sum and scale it
 * to a fixed peak before it is wrapped as mono or stereo. The crowd is filtered noise under slow
 * swells, and the two music loops come from SynthMusic. Noise seeds are constants, so changing a
 * seed or the order of draws changes the sound.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/SynthMusic.h"
#include "engine/audio/SynthTools.h"

namespace eng {

namespace {

using T = SynthTools;
using Buffer = SynthTools::Buffer;
constexpr float kTwoPi = 6.28318531f;

std::shared_ptr<AudioClip> Mono(const char* name, Buffer samples) {
  // The last 5 ms fade out, so a tail cut by the clip's end never clicks.
  const std::size_t fade = std::min<std::size_t>(samples.size(), 240);
  // Counts back from the end: the last sample is multiplied by 0, the one before it by 1/240.
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return std::make_shared<AudioClip>(name, 1, std::move(samples));
}

// Interleaves the two channels, cut to the shorter one. Unlike Mono it adds no fade, which would
// leave a dip at the seam of a looping clip.
std::shared_ptr<AudioClip> Stereo(const char* name, const Buffer& left, const Buffer& right) {
  std::vector<float> samples(2 * std::min(left.size(), right.size()));
  for (std::size_t i = 0; i < samples.size() / 2; ++i) {
    samples[2 * i] = left[i];
    samples[2 * i + 1] = right[i];
  }
  return std::make_shared<AudioClip>(name, 2, std::move(samples));
}

// How loud the crowd is at time t: slow swells with whole cycles per loop, so the loop has no seam.
float CrowdLevel(float t, float loopSeconds, const std::array<float, 6>& phases) {
  // These cycle counts share no common factor, so the swell pattern does not repeat inside the
  // loop. Six sines can reach 0.7 + 0.72 = 1.42 or fall below zero, hence the clamp on the result.
  const std::array<float, 6> cycles{2, 3, 5, 7, 11, 13};
  float swell = 0.0f;
  for (std::size_t k = 0; k < cycles.size(); ++k) {
    swell += std::sin(kTwoPi * cycles[k] * t / loopSeconds + phases[k]);
  }
  return std::clamp(0.7f + 0.12f * swell, 0.25f, 1.0f);
}

// A crowd: two bands of noise that the swells move, with a chatter on top.
Buffer Murmur(std::uint32_t seed, float seconds, float loopSeconds) {
  constexpr int kLevelStep = 48;  // the level moves slowly: once a millisecond is plenty
  Buffer b = T::Silence(seconds);
  T::Noise noise(seed), chatter(seed * 7919u + 1u);
  T::Filter low(450.0f, 0.6f), high(1300.0f, 0.9f), syllables(6.0f, 0.5f);
  std::array<float, 6> phases{};
  // The phases come from the same generator as the noise, so they must be drawn before the
  // samples. Another seed gives other swells too, which lets left and right move apart.
  for (float& p : phases) p = kTwoPi * noise.Uniform();
  float level = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i % kLevelStep == 0) {
      level = CrowdLevel(static_cast<float>(i) / T::kRate, loopSeconds, phases);
    }
    // Noise slowed to about 6 Hz and made positive varies the upper band at roughly the pace of
    // syllables. The lower band stays steady under it.
    float talk = 0.6f + 2.5f * std::abs(syllables.Process(chatter.Next()).low);
    float x = noise.Next();
    b[i] = level * (low.Process(x).band + 0.6f * talk * high.Process(x).band);
  }
  return b;
}

// A voice in the crowd rising on a "woo".
void AddShout(Buffer& b, float start, float hz, float length, float gain) {
  int first = T::Frame(start);
  int last = std::min(static_cast<int>(b.size()), T::Frame(start + length));
  float phase = 0.0f;
  for (int i = std::max(first, 0); i < last; ++i) {
    float t = static_cast<float>(i - first) / T::kRate;
    float x = t / length;
    float pitch = hz * (1.0f + 0.35f * x) * (1.0f + 0.01f * std::sin(kTwoPi * 5.5f * t));
    // The pitch changes from sample to sample, so phase is summed step by step; computing it from
    // t times the current pitch would bend the tone wrongly. A 480 Hz shout ends near 648 Hz.
    phase += kTwoPi * pitch / T::kRate;
    // Half a sine: the shout begins and ends at zero, so it needs no fade of its own.
    float env = std::sin(3.14159265f * x);
    b[i] += gain * env * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
  }
}

Buffer Cheer(std::uint32_t seed) {
  Buffer b = Murmur(seed, 3.0f, 3.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / T::kRate;
    float rise = std::min(1.0f, t / 0.5f);
    float fall = t < 1.8f ? 1.0f : std::max(0.0f, 1.0f - (t - 1.8f) / 1.2f);
    // A smooth step up, a hold and a straight fall: 0.4 at the start, 1.0 at 0.25 s, 1.6 from 0.5
    // s to 1.8 s, and back to 0.4 at 3 s.
    b[i] *= 0.4f + 1.2f * rise * rise * (3.0f - 2.0f * rise) * fall;
  }
  T::Noise pick(seed + 99u);
  // Shouts are added after the envelope, so it does not scale them. They start between 0.2 s and 1
  // s and last 0.8 s, so they are over by the time the crowd falls at 1.8 s.
  for (int k = 0; k < 5; ++k) {
    AddShout(b, 0.2f + 0.8f * pick.Uniform(), 480.0f + 300.0f * pick.Uniform(), 0.8f, 0.05f);
  }
  return b;
}

// The ratios are not whole numbers, which is what makes the tone a bell and not a string. Higher
// partials die sooner, so the strike starts bright and leaves the 840 Hz hum; the noise burst is
// the blow itself.
void AddBellStrike(Buffer& b, float start, std::uint32_t seed) {
  constexpr std::array<float, 5> ratios{1.0f, 1.58f, 2.76f, 4.1f, 5.4f};
  constexpr std::array<float, 5> gains{1.0f, 0.4f, 0.5f, 0.25f, 0.15f};
  constexpr std::array<float, 5> decays{0.47f, 0.27f, 0.18f, 0.1f, 0.07f};
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    T::AddPartial(b, start, 840.0f * ratios[k], decays[k], gains[k]);
  }
  T::AddNoise(b, start, seed, 2000.0f, 12000.0f, 0.004f, 0.5f);
}

// Notes are MIDI numbers and each is added at the full gain, so a chord of more notes is louder
// until the caller normalizes.
void AddChord(Buffer& b, float start, std::initializer_list<float> notes, float length,
              float cutoff, float gain) {
  for (float note : notes) T::AddPluck(b, start, T::NoteHz(note), length, cutoff, gain);
}

}  // namespace

// The order at the end matters here and in the other hits: saturation depends on level, so it acts
// on the raw sum, and Normalize then sets the exact peak. The thump would ring for 0.4 s, but at
// the 0.22 s cut it is already below 1% of its start.
std::shared_ptr<AudioClip> Synth::PunchLight() {
  Buffer b = T::Silence(0.22f);
  T::AddThump(b, 0.0f, 160.0f, 70.0f, 0.02f, 0.045f, 0.9f);
  T::AddNoise(b, 0.0f, 11u, 300.0f, 3500.0f, 0.012f, 0.6f);
  T::AddBand(b, 0.0f, 12u, 2500.0f, 1.0f, 0.003f, 0.3f);
  T::Saturate(b, 1.5f);
  T::Normalize(b, 0.8f);
  return Mono("PunchLight", std::move(b));
}

std::shared_ptr<AudioClip> Synth::PunchHeavy() {
  Buffer b = T::Silence(0.45f);
  T::AddThump(b, 0.0f, 130.0f, 45.0f, 0.03f, 0.11f, 1.0f);
  // A second, softer thump 4 ms later at another pitch thickens the first instead of doubling it.
  T::AddThump(b, 0.004f, 90.0f, 60.0f, 0.05f, 0.15f, 0.4f);
  T::AddNoise(b, 0.0f, 21u, 150.0f, 1800.0f, 0.035f, 0.7f);
  T::Saturate(b, 2.5f);
  T::Normalize(b, 0.9f);
  return Mono("PunchHeavy", std::move(b));
}

std::shared_ptr<AudioClip> Synth::Kick() {
  Buffer b = T::Silence(0.4f);
  // The boot's leather slaps first; the body answers lower and a beat later than a fist's.
  T::AddNoise(b, 0.0f, 32u, 1500.0f, 9000.0f, 0.01f, 0.7f);
  T::AddThump(b, 0.008f, 115.0f, 48.0f, 0.03f, 0.09f, 1.0f);
  T::AddBand(b, 0.004f, 31u, 900.0f, 1.2f, 0.03f, 0.5f);
  T::Saturate(b, 1.8f);
  T::Normalize(b, 0.85f);
  return Mono("Kick", std::move(b));
}

std::shared_ptr<AudioClip> Synth::BlockedHit() {
  Buffer b = T::Silence(0.3f);
  T::AddThump(b, 0.0f, 110.0f, 80.0f, 0.01f, 0.03f, 0.6f);
  T::AddBand(b, 0.0f, 41u, 450.0f, 3.0f, 0.05f, 0.6f);
  T::AddBand(b, 0.0f, 42u, 1100.0f, 4.0f, 0.02f, 0.3f);  // forearms meeting
  // Dulls all layers together, as a covered blow has little edge. Filtering changes the peak, so
  // it must come before Normalize.
  T::LowPass(b, 2500.0f);
  T::Normalize(b, 0.7f);
  return Mono("BlockedHit", std::move(b));
}

std::shared_ptr<AudioClip> Synth::Slap() {
  Buffer b = T::Silence(0.2f);
  T::AddNoise(b, 0.0f, 51u, 1200.0f, 9000.0f, 0.02f, 1.0f);
  T::AddBand(b, 0.0f, 52u, 2200.0f, 2.0f, 0.01f, 0.5f);
  T::AddThump(b, 0.0f, 220.0f, 150.0f, 0.01f, 0.015f, 0.3f);
  T::Normalize(b, 0.8f);
  return Mono("Slap", std::move(b));
}

std::shared_ptr<AudioClip> Synth::BodyDrop() {
  Buffer b = T::Silence(0.9f);
  T::AddThump(b, 0.0f, 80.0f, 38.0f, 0.05f, 0.16f, 1.0f);
  T::AddNoise(b, 0.0f, 61u, 40.0f, 600.0f, 0.12f, 0.5f);    // the canvas
  T::AddBand(b, 0.0f, 62u, 180.0f, 1.0f, 0.2f, 0.4f);       // boards under it
  T::AddThump(b, 0.14f, 70.0f, 40.0f, 0.04f, 0.08f, 0.4f);  // the bounce
  T::AddBand(b, 0.02f, 63u, 2500.0f, 5.0f, 0.25f, 0.08f);   // the ropes
  T::Saturate(b, 2.0f);
  T::Normalize(b, 0.9f);
  return Mono("BodyDrop", std::move(b));
}

std::shared_ptr<AudioClip> Synth::Whoosh() {
  constexpr float kLength = 0.35f;
  Buffer b = T::Silence(kLength);
  T::Noise noise(71u);
  T::Filter band;
  for (std::size_t i = 0; i < b.size(); ++i) {
    float x = static_cast<float>(i) / static_cast<float>(b.size());
    float s = std::sin(3.14159265f * x);
    // The band climbs from 400 Hz to 2600 Hz at the middle and returns. Set changes the
    // coefficients but keeps the filter's memory, so retuning at each sample does not click.
    band.Set(400.0f + 2200.0f * s * s, 1.5f);
    // Loudness peaks at 35% of the length, before the pitch does at 50%, then falls to about 1% at
    // the end.
    float env = x < 0.35f ? (x / 0.35f) * (x / 0.35f) : std::exp(-(x - 0.35f) / 0.15f);
    b[i] = env * band.Process(noise.Next()).band;
  }
  T::Normalize(b, 0.6f);
  return Mono("Whoosh", std::move(b));
}

std::shared_ptr<AudioClip> Synth::BatHit() {
  Buffer b = T::Silence(0.4f);
  T::AddThump(b, 0.0f, 120.0f, 60.0f, 0.03f, 0.09f, 0.8f);
  // High q values leave narrow bands, so the noise is heard as a pitch.
  T::AddBand(b, 0.0f, 111u, 720.0f, 9.0f, 0.07f, 0.9f);  // the wood rings
  T::AddBand(b, 0.0f, 112u, 1450.0f, 7.0f, 0.04f, 0.4f);
  T::AddNoise(b, 0.0f, 113u, 2500.0f, 10000.0f, 0.006f, 0.6f);  // the crack
  T::Saturate(b, 1.6f);
  T::Normalize(b, 0.9f);
  return Mono("BatHit", std::move(b));
}

std::shared_ptr<AudioClip> Synth::KnifeHit() {
  Buffer b = T::Silence(0.35f);
  T::AddNoise(b, 0.0f, 121u, 3000.0f, 14000.0f, 0.03f, 0.7f);  // the slash
  // The three pitches are not multiples of one low note, so they sound like metal and not like a
  // chord.
  for (float hz : {2350.0f, 3710.0f, 5230.0f}) T::AddPartial(b, 0.0f, hz, 0.06f, 0.25f);
  T::AddThump(b, 0.0f, 180.0f, 120.0f, 0.01f, 0.03f, 0.4f);
  T::Normalize(b, 0.75f);
  return Mono("KnifeHit", std::move(b));
}

std::shared_ptr<AudioClip> Synth::BallHit() {
  Buffer b = T::Silence(0.45f);
  T::AddThump(b, 0.0f, 260.0f, 140.0f, 0.02f, 0.05f, 0.9f);
  T::AddBand(b, 0.0f, 131u, 420.0f, 2.0f, 0.03f, 0.4f);
  T::AddThump(b, 0.16f, 240.0f, 150.0f, 0.015f, 0.035f, 0.35f);  // the bounce off
  T::Normalize(b, 0.8f);
  return Mono("BallHit", std::move(b));
}

std::shared_ptr<AudioClip> Synth::Pickup() {
  Buffer b = T::Silence(0.45f);
  // Two notes, each with its octave at twice the frequency and a quicker decay. The second enters
  // after 70 ms, while the first still has about 40% of its level.
  T::AddPartial(b, 0.0f, 988.0f, 0.08f, 0.6f);
  T::AddPartial(b, 0.0f, 1976.0f, 0.04f, 0.18f);
  T::AddPartial(b, 0.07f, 1319.0f, 0.15f, 0.6f);
  T::AddPartial(b, 0.07f, 2638.0f, 0.07f, 0.18f);
  T::Normalize(b, 0.6f);
  return Mono("Pickup", std::move(b));
}

std::shared_ptr<AudioClip> Synth::PropBreak() {
  Buffer b = T::Silence(0.9f);
  // One generator feeds both loops below, so an extra draw among the cracks would also move all
  // the debris.
  T::Noise pick(81u);
  for (std::uint32_t k = 0; k < 7; ++k) {  // cracks, fading
    // The first crack is pinned to the start so the clip answers at once; the others fall between
    // 0.01 s and 0.25 s. Their gains run 1, 0.67, 0.5 and so on down to 0.25.
    float at = k == 0 ? 0.0f : 0.01f + 0.24f * pick.Uniform();
    float decay = 0.006f + 0.014f * pick.Uniform();
    T::AddNoise(b, at, 100u + k, 1500.0f, 8000.0f, decay, 1.0f / (1.0f + 0.5f * k));
  }
  T::AddBand(b, 0.0f, 90u, 320.0f, 6.0f, 0.08f, 0.7f);  // the wood's body
  T::AddBand(b, 0.0f, 91u, 610.0f, 8.0f, 0.06f, 0.4f);
  for (std::uint32_t k = 0; k < 30; ++k) {  // debris settling
    // The latest piece starts before 0.8 s and rings 36 ms, so it ends inside the 0.9 s buffer.
    float at = 0.1f + 0.7f * pick.Uniform();
    T::AddBand(b, at, 200u + k, 2000.0f + 2500.0f * pick.Uniform(), 2.0f, 0.004f, 0.15f);
  }
  T::Normalize(b, 0.85f);
  return Mono("PropBreak", std::move(b));
}

std::shared_ptr<AudioClip> Synth::RingBell() {
  Buffer b = T::Silence(2.8f);
  // The strikes overlap, each ringing on under the next, and each has its own noise seed.
  for (std::uint32_t k = 0; k < 3; ++k) AddBellStrike(b, 0.28f * k, 300u + k);
  T::Normalize(b, 0.8f);
  return Mono("RingBell", std::move(b));
}

std::shared_ptr<AudioClip> Synth::CrowdBed() {
  constexpr float kLoop = 8.0f;
  // One second more than the loop is rendered, because CrossfadeLoop blends that extra second into
  // the start and then cuts it off.
  Buffer left = Murmur(401u, kLoop + 1.0f, kLoop);
  Buffer right = Murmur(402u, kLoop + 1.0f, kLoop);
  T::CrossfadeLoop(left, kLoop, 1.0f);
  T::CrossfadeLoop(right, kLoop, 1.0f);
  T::Normalize(left, 0.45f);
  T::Normalize(right, 0.45f);
  return Stereo("CrowdBed", left, right);
}

std::shared_ptr<AudioClip> Synth::CrowdCheer() {
  Buffer left = Cheer(501u);
  Buffer right = Cheer(502u);
  T::Normalize(left, 0.7f);
  T::Normalize(right, 0.7f);
  return Stereo("CrowdCheer", left, right);
}

std::shared_ptr<AudioClip> Synth::TimerTick() {
  Buffer b = T::Silence(0.08f);
  T::AddPartial(b, 0.0f, 1800.0f, 0.012f, 0.7f);
  T::AddPartial(b, 0.0f, 3600.0f, 0.006f, 0.3f);
  T::AddNoise(b, 0.0f, 601u, 3000.0f, 12000.0f, 0.003f, 0.4f);
  T::Normalize(b, 0.6f);
  return Mono("TimerTick", std::move(b));
}

std::shared_ptr<AudioClip> Synth::Click() {
  Buffer b = T::Silence(0.06f);
  T::AddPartial(b, 0.0f, 1200.0f, 0.008f, 0.7f);
  T::AddNoise(b, 0.0f, 701u, 2000.0f, 8000.0f, 0.002f, 0.5f);
  T::Normalize(b, 0.5f);
  return Mono("Click", std::move(b));
}

std::shared_ptr<AudioClip> Synth::MusicLoop() {
  // Four bars of four beats at half a second each make an 8 second loop.
  SynthMusic music(4, 120.0f);
  return Stereo("MusicLoop", music.left(), music.right());
}

std::shared_ptr<AudioClip> Synth::FightMusic() {
  const SynthMusic::Progression driving{
      {40, {52, 55, 59}},  // Em
      {36, {52, 55, 60}},  // C
      {38, {50, 54, 57}},  // D
      {35, {51, 54, 59}},  // B
  };
  // Four chords over four bars, so each is heard once per loop of about 7 seconds.
  SynthMusic music(4, 138.0f, driving);
  return Stereo("FightMusic", music.left(), music.right());
}

std::shared_ptr<AudioClip> Synth::FightCall() {
  Buffer b = T::Silence(1.4f);
  // Root, fifth and octave without a third: two short stabs, then a longer one with a fifth added
  // on top, where the crash lands.
  AddChord(b, 0.0f, {40, 47, 52}, 0.1f, 2500.0f, 0.4f);
  AddChord(b, 0.16f, {40, 47, 52}, 0.1f, 2500.0f, 0.4f);
  AddChord(b, 0.36f, {40, 47, 52, 59}, 0.7f, 3000.0f, 0.4f);
  T::AddNoise(b, 0.36f, 801u, 5000.0f, 16000.0f, 0.15f, 0.5f);  // a crash
  T::Saturate(b, 1.5f);
  T::Normalize(b, 0.85f);
  return Mono("FightCall", std::move(b));
}

std::shared_ptr<AudioClip> Synth::LevelComplete() {
  Buffer b = T::Silence(1.8f);
  const std::array<float, 3> rising{72, 76, 79};
  for (std::size_t k = 0; k < rising.size(); ++k) {
    T::AddPluck(b, 0.12f * k, T::NoteHz(rising[k]), 0.1f, 4000.0f, 0.5f);
  }
  // The chord arrives on the fourth 0.12 s step, right where the rising notes lead.
  AddChord(b, 0.36f, {76, 79, 84}, 0.9f, 4000.0f, 0.4f);
  T::AddPartial(b, 0.36f, T::NoteHz(96), 0.3f, 0.1f);
  T::Normalize(b, 0.8f);
  return Mono("LevelComplete", std::move(b));
}

std::shared_ptr<AudioClip> Synth::LevelFailed() {
  Buffer b = T::Silence(2.0f);
  const std::array<float, 4> falling{67, 66, 65, 64};
  for (std::size_t k = 0; k < falling.size(); ++k) {
    // Four falling semitones, each doubled an octave lower. The last is held twice as long and
    // ends at 1.85 s, inside the 2 second buffer.
    float length = k + 1 == falling.size() ? 0.6f : 0.3f;
    AddChord(b, 0.4f * k, {falling[k], falling[k] - 12}, length, 1200.0f, 0.5f);
  }
  T::Normalize(b, 0.8f);
  return Mono("LevelFailed", std::move(b));
}

}  // namespace eng
