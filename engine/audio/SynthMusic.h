#pragma once

#include "engine/audio/SynthTools.h"

namespace eng {

// A short rock loop in A minor (Am, F, C, G, one chord a bar): drums, bass,
// chords and an arpeggio, rendered to two channels that loop without a seam.
class SynthMusic {
 public:
  SynthMusic(int bars, float beatsPerMinute);

  const SynthTools::Buffer& left() const { return left_; }
  const SynthTools::Buffer& right() const { return right_; }

 private:
  struct Chord {
    float bass;
    float notes[3];
  };
  static const Chord& ChordOfBar(int bar);

  void AddDrums(int bar);
  void AddBass(int bar);
  void AddChords(int bar);
  void AddArpeggio(int bar);
  void Place(const SynthTools::Buffer& sound, float at, float pan);
  void Finish();
  float BeatTime(int bar, float beat) const { return (bar * 4 + beat) * beat_; }

  float beat_;
  float loop_;
  SynthTools::Buffer left_;
  SynthTools::Buffer right_;
};

}  // namespace eng
