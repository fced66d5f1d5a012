#pragma once

#include <limits>
#include <vector>

namespace eng {

// One key of a curve. Tangents are slopes (value per second); an infinite
// out-tangent holds the value until the next key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A float over time through Hermite segments between keys; before the first
// key and after the last one the curve holds the end values.
class AnimationCurve {
 public:
  static constexpr float kStepped = std::numeric_limits<float>::infinity();

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float t0, float t1, float value);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys sorted by time; a key at an existing time replaces it.
  void AddKey(const Keyframe& key);
  void AddKey(float time, float value) { AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Catmull-Rom slopes through the neighbours (flat at both ends).
  void SmoothTangents();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
