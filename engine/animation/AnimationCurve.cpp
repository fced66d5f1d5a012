/*
 * Stores a float curve as keys sorted by time and evaluates it with cubic Hermite segments. The
 * constructor and the ready-made shapes all go through AddKey, which keeps times unique, so the
 * divisions by a time difference elsewhere never meet zero.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; the second key then replaces the first and the curve is
  // constantly v1. Otherwise giving both inner tangents the slope makes the segment a straight
  // line.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return;
  }
  keys_.insert(at, key);
}

void AnimationCurve::SmoothTangents() {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    float slope = 0.0f;
    // Only neighbours' times and values are read, so tangents can be overwritten in place.
    // Neighbours (0, 0) and (2, 4) give slope 2 whatever the middle value.
    if (i > 0 && i + 1 < keys_.size()) {
      const Keyframe& a = keys_[i - 1];
      const Keyframe& b = keys_[i + 1];
      slope = (b.value - a.value) / (b.time - a.time);
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  // An infinite tangent would spoil the sum below, so the segment holds its first value.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float dt = k1.time - k0.time;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Tangents are scaled by dt because s runs from 0 to 1. Values 0 and 6 over 2 seconds with
  // slopes of 3 give 0.75 + 3 - 0.75 = 3 halfway.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace eng
