#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MessageArg.h"

namespace eng {

struct RotationKey {
  float time;
  glm::quat value;
};

struct PositionKey {
  float time;
  glm::vec3 value;
};

// The slerp from one rotation key to the next with its angle worked out once:
// a crowd samples every joint of every figure each frame. The result is
// glm::slerp's to the bit.
struct RotationSpan {
  glm::quat to;  // the next key, on the same side of the sphere as this one
  float angle = 0.0f;
  float sinAngle = 0.0f;
  bool linear = false;  // nearly the same rotation: mixed, not slerped

  RotationSpan(const glm::quat& from, const glm::quat& next);
  glm::quat At(const glm::quat& from, float fraction) const;
};

// The keys of one joint: local rotations (slerped) and, when present, local positions.
struct JointTrack {
  std::string joint;
  std::vector<RotationKey> rotations;
  std::vector<PositionKey> positions;
  std::vector<RotationSpan> spans;  // from each rotation key to the next

  glm::quat SampleRotation(float time) const;
  glm::vec3 SamplePosition(float time) const;
  // Works out the spans again after the rotation keys changed.
  void MakeSpans();
};

// A float property of an object below the animated one ("" is the object itself):
// "localPosition.x", "localEulerAngles.z", "localScale.y", ... or a name the
// animating component was given a setter for.
struct PropertyCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

// Calls the named operation on the animated object, as a named message does.
struct AnimationEvent {
  float time;
  std::string function;
  MessageArg arg;
};

// Keyframed animation shared by every animator that plays it: joint poses, an
// optional root-motion track, property curves and events. Times in seconds.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "", float length = 1.0f, bool loop = false);

  std::string name;
  float length;
  bool loop;

  // Building; keys may come in any order.
  AnimationClip& Rotation(std::string_view joint, float time, const glm::quat& rotation);
  AnimationClip& RotationEuler(std::string_view joint, float time, const glm::vec3& degrees);
  AnimationClip& Position(std::string_view joint, float time, const glm::vec3& position);
  // Where the model's root is at that time, in the model's own frame.
  AnimationClip& RootMotion(float time, const glm::vec3& position);
  AnimationClip& Curve(std::string path, std::string property, AnimationCurve curve);
  AnimationClip& Event(float time, std::string function, MessageArg arg = {});

  const std::vector<JointTrack>& jointTracks() const { return joints_; }
  const std::vector<PropertyCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  bool hasRootMotion() const { return !root_.empty(); }

  // Playhead times run on past the length; these map them onto the clip.
  float WrapTime(double playhead) const;
  glm::vec3 SampleRoot(float time) const;
  // Root movement while the playhead went from `from` to `to` (loops add whole cycles).
  glm::vec3 RootDelta(double from, double to) const;
  // Events passed while the playhead went from `from` (included) to `to` (excluded):
  // once per play, or once per cycle when the clip loops.
  void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& out) const;

 private:
  JointTrack& Track(std::string_view joint);

  std::vector<JointTrack> joints_;
  std::vector<PositionKey> root_;
  std::vector<PropertyCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
