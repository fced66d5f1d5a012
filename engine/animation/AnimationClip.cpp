/*
 * Builds keyframed clips and samples them at a given time. The building calls keep each list of
 * keys sorted by time, and sampling relies on that order for its binary search. Rotations also
 * keep a precomputed span between neighbouring keys, rebuilt whenever a rotation key is added.
 * Playheads are doubles that run on past the length: WrapTime maps them onto the clip for
 * sampling, while RootDelta and CollectEvents take the unwrapped range so that they can count
 * whole cycles.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Rotation.h"

namespace eng {

namespace {

// A cap on the cycles one frame may cover, so a tiny looping clip under a
// huge frame time cannot stall the frame.
constexpr double kMaxCyclesPerStep = 1000.0;

// A key goes after those already at the same time, so events sharing a time are collected in the
// order they were added.
template <class Key>
void InsertSorted(std::vector<Key>& keys, const Key& key) {
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const Key& k) { return t < k.time; });
  keys.insert(at, key);
}

// The segment around `time`: index of the key before it and the fraction towards the next.
template <class Key>
std::size_t Segment(const std::vector<Key>& keys, float time, float& fraction) {
  // The time must lie strictly between the first and last key, which makes both neighbours exist
  // and the divisor positive. With keys at 0, 1 and 3, time 1.5 gives index 1 and fraction 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
  const Key& a = keys[i];
  const Key& b = keys[i + 1];
  fraction = (time - a.time) / (b.time - a.time);
  return i;
}

// Needs at least one key. The two end checks hold the end values and also meet Segment's
// precondition; a single key is caught by them.
template <class Key, class Mix>
decltype(Key::value) SampleKeys(const std::vector<Key>& keys, float time, Mix mix) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  float f = 0.0f;
  std::size_t i = Segment(keys, time, f);
  return mix(keys[i].value, keys[i + 1].value, f);
}

}  // namespace

// The steps of glm::slerp, split where the fraction first enters.
RotationSpan::RotationSpan(const glm::quat& from, const glm::quat& next) : to(next) {
  float cosTheta = glm::dot(from, next);
  // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
  // product takes the shorter way round.
  if (cosTheta < 0.0f) {
    to = -next;
    cosTheta = -cosTheta;
  }
  // At divides by sinAngle, which is close to zero for nearly equal rotations, so these are mixed
  // instead and the angle fields stay unused.
  linear = cosTheta > 1.0f - glm::epsilon<float>();
  if (linear) return;
  angle = std::acos(cosTheta);
  sinAngle = std::sin(angle);
}

// `from` must be the key the span was built with, as only the far end is stored. Halfway, both
// ends get the weight sin(angle / 2) / sin(angle).
glm::quat RotationSpan::At(const glm::quat& from, float a) const {
  if (linear) {
    return glm::quat(glm::mix(from.w, to.w, a), glm::mix(from.x, to.x, a),
                     glm::mix(from.y, to.y, a), glm::mix(from.z, to.z, a));
  }
  return (std::sin((1.0f - a) * angle) * from + std::sin(a * angle) * to) / sinAngle;
}

// Without keys the result is the identity. spans[i] belongs to the segment starting at
// rotations[i], so the spans must be up to date with the keys.
glm::quat JointTrack::SampleRotation(float time) const {
  if (rotations.empty()) return glm::quat(1, 0, 0, 0);
  if (time <= rotations.front().time) return rotations.front().value;
  if (time >= rotations.back().time) return rotations.back().value;
  float f = 0.0f;
  std::size_t i = Segment(rotations, time, f);
  return spans[i].At(rotations[i].value, f);
}

void JointTrack::MakeSpans() {
  spans.clear();
  // Three keys give two spans. Comparing i + 1 avoids size() - 1, which would wrap round to a huge
  // number for an empty list.
  for (std::size_t i = 0; i + 1 < rotations.size(); ++i) {
    spans.emplace_back(rotations[i].value, rotations[i + 1].value);
  }
}

glm::vec3 JointTrack::SamplePosition(float time) const {
  if (positions.empty()) return glm::vec3(0.0f);
  return SampleKeys(positions, time, [](const glm::vec3& a, const glm::vec3& b, float f) {
    return glm::mix(a, b, f);
  });
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), length(length), loop(loop) {}

// Finds the joint's track or adds an empty one. The reference holds only until another joint is
// added, since that may move the tracks in memory.
JointTrack& AnimationClip::Track(std::string_view joint) {
  for (JointTrack& t : joints_) {
    if (t.joint == joint) return t;
  }
  joints_.push_back(JointTrack{std::string(joint), {}, {}, {}});
  return joints_.back();
}

AnimationClip& AnimationClip::Rotation(std::string_view joint, float time,
                                       const glm::quat& rotation) {
  JointTrack& track = Track(joint);
  // Normalized because the spans take the dot product as a cosine, which holds only for unit
  // quaternions.
  InsertSorted(track.rotations, RotationKey{time, glm::normalize(rotation)});
  track.MakeSpans();
  return *this;
}

AnimationClip& AnimationClip::RotationEuler(std::string_view joint, float time,
                                            const glm::vec3& degrees) {
  // Qualified with eng:: because plain Rotation names the member function here.
  return Rotation(joint, time, eng::Rotation::Euler(degrees));
}

AnimationClip& AnimationClip::Position(std::string_view joint, float time,
                                       const glm::vec3& position) {
  InsertSorted(Track(joint).positions, PositionKey{time, position});
  return *this;
}

AnimationClip& AnimationClip::RootMotion(float time, const glm::vec3& position) {
  InsertSorted(root_, PositionKey{time, position});
  return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, std::string property, AnimationCurve curve) {
  curves_.push_back(PropertyCurve{std::move(path), std::move(property), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function, MessageArg arg) {
  InsertSorted(events_, AnimationEvent{time, std::move(function), std::move(arg)});
  return *this;
}

// With length 2, a playhead of 5 gives 1 when looping and 2 when not. A looping playhead of
// exactly 4 gives 0, the start of the next cycle.
float AnimationClip::WrapTime(double playhead) const {
  if (playhead <= 0.0 || length <= 0.0f) return 0.0f;
  if (!loop) return static_cast<float>(std::min(playhead, static_cast<double>(length)));
  return static_cast<float>(std::fmod(playhead, static_cast<double>(length)));
}

glm::vec3 AnimationClip::SampleRoot(float time) const {
  if (root_.empty()) return glm::vec3(0.0f);
  return SampleKeys(root_, time, [](const glm::vec3& a, const glm::vec3& b, float f) {
    return glm::mix(a, b, f);
  });
}

glm::vec3 AnimationClip::RootDelta(double from, double to) const {
  if (root_.empty() || to <= from) return glm::vec3(0.0f);
  if (!loop || length <= 0.0f) return SampleRoot(WrapTime(to)) - SampleRoot(WrapTime(from));
  double cycles = std::floor(to / length) - std::floor(from / length);
  glm::vec3 perCycle = SampleRoot(length) - SampleRoot(0.0f);
  return SampleRoot(WrapTime(to)) - SampleRoot(WrapTime(from)) +
         perCycle * static_cast<float>(std::min(cycles, kMaxCyclesPerStep));
}

// Appends to `out` without clearing it. The pointers lead into this clip's own list, so they last
// only while the clip lives and gets no new events.
void AnimationClip::CollectEvents(double from, double to,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events_.empty() || to <= from) return;
  if (!loop || length <= 0.0f) {
    for (const AnimationEvent& e : events_) {
      if (from <= e.time && e.time < to) out.push_back(&e);
    }
    return;
  }
  // Both cycle bounds are included, and the range test drops what lies outside. With length 2 and
  // an event at 0.5, going from 1.5 to 4.6 visits cycles 0 to 2, skips 0.5 and collects 2.5 and
  // 4.5.
  double first = std::floor(from / length);
  double last = std::min(std::floor(to / length), first + kMaxCyclesPerStep);
  for (double cycle = first; cycle <= last; cycle += 1.0) {
    double base = cycle * length;
    for (const AnimationEvent& e : events_) {
      double at = base + e.time;
      if (from <= at && at < to) out.push_back(&e);
    }
  }
}

}  // namespace eng
