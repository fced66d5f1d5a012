#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Building blocks of the procedural sounds: deterministic noise, filters and
// decaying partials over mono buffers at 48 kHz. Times are in seconds.
class SynthTools {
 public:
  static constexpr float kRate = 48000.0f;
  using Buffer = std::vector<float>;

  // xorshift32: the same sound on every machine, and the game's random stream untouched.
  class Noise {
   public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();     // -1..1
    float Uniform();  // 0..1
   private:
    std::uint32_t state_;
  };

  // State-variable filter (topology-preserving transform): stable while its cutoff moves.
  class Filter {
   public:
    struct Out {
      float low, band, high;
    };
    Filter(float cutoffHz = 1000.0f, float q = 0.707f) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);
    Out Process(float x);

   private:
    float k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
  };

  static Buffer Silence(float seconds);
  static int Frame(float seconds);
  static float NoteHz(float midiNote);
  // Envelope of a struck thing: a 0.5 ms rise, then exp(-t / decay).
  static float Strike(float t, float decay);

  // A sine whose pitch falls from f0 to f1 with time constant `sweep`: the body of a hit.
  static void AddThump(Buffer& b, float start, float f0, float f1, float sweep, float decay,
                       float gain);
  // Noise between two cutoffs (high-passed at lowHz, low-passed at highHz).
  static void AddNoise(Buffer& b, float start, std::uint32_t seed, float lowHz, float highHz,
                       float decay, float gain);
  // Noise ringing around one frequency: woody knocks, rattles, drums.
  static void AddBand(Buffer& b, float start, std::uint32_t seed, float centreHz, float q,
                      float decay, float gain);
  static void AddPartial(Buffer& b, float start, float hz, float decay, float gain);
  // A plucked saw note, low-passed, for bass, chords and stingers.
  static void AddPluck(Buffer& b, float start, float hz, float length, float cutoffHz, float gain);

  static void Mix(Buffer& into, const Buffer& from, float gain, float start = 0.0f);
  static void Saturate(Buffer& b, float drive);
  static void LowPass(Buffer& b, float cutoffHz);
  static void Normalize(Buffer& b, float peak);
  // Folds what rang past the loop's end back onto its start, so the loop has no seam.
  static void FoldTail(Buffer& b, float loopSeconds);
  // For continuous sounds (noise beds): crossfades what follows the loop's end into its start.
  static void CrossfadeLoop(Buffer& b, float loopSeconds, float fadeSeconds);
};

}  // namespace eng
