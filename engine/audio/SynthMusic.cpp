/*
 * Composes a looping backing track bar by bar. The constructor fixes the tempo and loop length,
 * makes two channels with spare room at the end, then has each instrument render short sounds and
 * place them by beat and pan. Finishing folds the spare room back onto the start and scales both
 * channels. The instruments only add to the channels, so their gains set the balance and their
 * order hardly matters.
 */
#include "engine/audio/SynthMusic.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {
using T = SynthTools;
using Buffer = SynthTools::Buffer;
// Room for sounds that ring past the last bar. At 120 bpm the open hi-hat on the last eighth runs
// 0.35 s over; Mix drops whatever exceeds this room.
constexpr float kTailSeconds = 1.0f;

Buffer KickDrum() {
  Buffer b = T::Silence(0.5f);
  T::AddThump(b, 0.0f, 150.0f, 50.0f, 0.03f, 0.12f, 0.9f);
  T::AddNoise(b, 0.0f, 901u, 2000.0f, 8000.0f, 0.002f, 0.2f);
  return b;
}

Buffer Snare(std::uint32_t seed) {
  Buffer b = T::Silence(0.5f);
  T::AddBand(b, 0.0f, seed, 1800.0f, 0.7f, 0.07f, 0.5f);
  T::AddNoise(b, 0.0f, seed + 1u, 4000.0f, 12000.0f, 0.05f, 0.25f);
  T::AddThump(b, 0.0f, 230.0f, 180.0f, 0.02f, 0.05f, 0.4f);
  return b;
}

Buffer HiHat(std::uint32_t seed, bool open) {
  Buffer b = T::Silence(open ? 0.6f : 0.15f);
  T::AddNoise(b, 0.0f, seed, 7000.0f, 16000.0f, open ? 0.08f : 0.015f, 0.2f);
  return b;
}

Buffer Pluck(float note, float length, float cutoff, float gain) {
  Buffer b = T::Silence(length + 0.1f);
  T::AddPluck(b, 0.0f, T::NoteHz(note), length, cutoff, gain);
  return b;
}
}  // namespace

// Zero or negative bars count as one and tempo is held to at least 1 bpm, so the loop is never
// empty. loop_ is computed from beat_, so beat_ must stay declared before it.
SynthMusic::SynthMusic(int bars, float beatsPerMinute, Progression progression)
    : progression_(progression.empty() ? AMinor() : std::move(progression)),
      beat_(60.0f / std::max(beatsPerMinute, 1.0f)),
      loop_(std::max(bars, 1) * 4 * beat_) {
  left_ = T::Silence(loop_ + kTailSeconds);
  right_ = T::Silence(loop_ + kTailSeconds);
  for (int bar = 0; bar < std::max(bars, 1); ++bar) {
    AddDrums(bar);
    AddBass(bar);
    AddChords(bar);
    AddArpeggio(bar);
  }
  Finish();
}

const SynthMusic::Progression& SynthMusic::AMinor() {
  static const Progression progression{
      {45, {57, 60, 64}},  // Am
      {41, {57, 60, 65}},  // F
      {48, {55, 60, 64}},  // C
      {43, {55, 59, 62}},  // G
  };
  return progression;
}

const SynthMusic::Chord& SynthMusic::ChordOfBar(int bar) const {
  // Bars beyond the progression start it again: with four chords, bar 5 takes chord 1. The
  // constructor replaces an empty progression, so the divisor is not zero.
  return progression_[static_cast<std::size_t>(bar) % progression_.size()];
}

void SynthMusic::AddDrums(int bar) {
  // Rendered once and reused, as each kick is identical; snares and hats get fresh noise at each
  // hit.
  static const Buffer kick = KickDrum();
  for (float beat : {0.0f, 2.0f, 2.5f}) Place(kick, BeatTime(bar, beat), 0.0f);
  // Each bar owns 16 seeds. The snares use the first four, two each, and the hats the next eight,
  // so no noise is shared between hits.
  auto seed = static_cast<std::uint32_t>(1000 + bar * 16);
  Place(Snare(seed), BeatTime(bar, 1.0f), 0.05f);
  Place(Snare(seed + 2u), BeatTime(bar, 3.0f), 0.05f);
  for (int eighth = 0; eighth < 8; ++eighth) {
    bool open = eighth == 7;
    Buffer hat = HiHat(seed + 4u + eighth, open);
    // Hats on the beat are softer, which pushes the off-beats forward.
    if (eighth % 2 == 0) std::for_each(hat.begin(), hat.end(), [](float& x) { x *= 0.6f; });
    Place(hat, BeatTime(bar, 0.5f * eighth), -0.3f);
  }
}

void SynthMusic::AddBass(int bar) {
  const Chord& chord = ChordOfBar(bar);
  for (int eighth = 0; eighth < 8; ++eighth) {
    // The fourth and eighth notes of the bar jump up an octave.
    float note = chord.bass + ((eighth == 3 || eighth == 7) ? 12.0f : 0.0f);
    Place(Pluck(note, 0.8f * beat_ / 2.0f, 700.0f, 0.5f), BeatTime(bar, 0.5f * eighth), 0.0f);
  }
}

void SynthMusic::AddChords(int bar) {
  const Chord& chord = ChordOfBar(bar);
  // Start and length, both in beats. The second hit falls on 2.5 together with a kick.
  const std::array<std::pair<float, float>, 2> hits{{{0.0f, 1.4f}, {2.5f, 1.2f}}};
  for (auto [beat, beats] : hits) {
    for (int k = 0; k < 3; ++k) {
      // The voices spread across the stereo field.
      Place(Pluck(chord.notes[k], beats * beat_, 1600.0f, 0.16f), BeatTime(bar, beat),
            -0.4f + 0.4f * k);
    }
  }
}

void SynthMusic::AddArpeggio(int bar) {
  const Chord& chord = ChordOfBar(bar);
  static constexpr std::array<int, 8> order{0, 1, 2, 1, 0, 2, 1, 2};
  for (int eighth = 0; eighth < 8; ++eighth) {
    // One octave above the chord: over A minor it plays 69, 72, 76, 72, 69, 76, 72, 76.
    float note = chord.notes[order[static_cast<std::size_t>(eighth)]] + 12.0f;
    Place(Pluck(note, 0.12f, 3200.0f, 0.1f), BeatTime(bar, 0.5f * eighth), 0.35f);
  }
}

// Pan lowers the far side and never raises the near one: -0.3 gives left 1 and right 0.7.
void SynthMusic::Place(const Buffer& sound, float at, float pan) {
  T::Mix(left_, sound, std::min(1.0f, 1.0f - pan), at);
  T::Mix(right_, sound, std::min(1.0f, 1.0f + pan), at);
}

void SynthMusic::Finish() {
  // Folding adds sound to the start, so the peak can be measured only afterwards.
  T::FoldTail(left_, loop_);
  T::FoldTail(right_, loop_);
  float peak = 0.0f;
  for (std::size_t i = 0; i < left_.size(); ++i) {
    peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  }
  // Both channels by the same factor, so the stereo image stays.
  float scale = peak > 0.0f ? 0.7f / peak : 1.0f;
  for (float& x : left_) x *= scale;
  for (float& x : right_) x *= scale;
}

}  // namespace eng
