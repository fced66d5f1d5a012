#pragma once

#include <vector>

#include "engine/audio/SynthTools.h"

namespace eng {

// A short rock loop, one chord a bar (by default Am, F, C, G): drums, bass,
// chords and an arpeggio, rendered to two channels that loop without a seam.
class SynthMusic {
 public:
  struct Chord {
    float bass;  // MIDI notes
    float notes[3];
  };
  using Progression = std::vector<Chord>;
  static const Progression& AMinor();

  SynthMusic(int bars, float beatsPerMinute, Progression progression = AMinor());

  const SynthTools::Buffer& left() const { return left_; }
  const SynthTools::Buffer& right() const { return right_; }

 private:
  const Chord& ChordOfBar(int bar) const;

  void AddDrums(int bar);
  void AddBass(int bar);
  void AddChords(int bar);
  void AddArpeggio(int bar);
  void Place(const SynthTools::Buffer& sound, float at, float pan);
  void Finish();
  float BeatTime(int bar, float beat) const { return (bar * 4 + beat) * beat_; }

  Progression progression_;
  float beat_;
  float loop_;
  SynthTools::Buffer left_;
  SynthTools::Buffer right_;
};

}  // namespace eng
