#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace eng {

class SceneObject;
class Transform;

using FloatSetter = std::function<void(float)>;
// Named float properties a component can animate beyond the transform ones
// (a picture's alpha, a colour channel), each written through its setter.
using PropertySetters = std::vector<std::pair<std::string, FloatSetter>>;

// A clip resolved against one animated object: the joints and properties its
// tracks write, found once by name. What cannot be found is logged and left out.
class ClipBinding {
 public:
  ClipBinding(std::shared_ptr<const AnimationClip> clip, SceneObject& root,
              const PropertySetters& setters);

  const AnimationClip* clip() const { return clip_.get(); }
  // Writes the pose at clip time `time`; a weight below 1 blends from the current pose.
  void Apply(float time, float weight = 1.0f);

  struct JointTarget {
    Ref<SceneObject> object;
    const JointTrack* track;
    const Transform* transform;  // the object's, only to be fetched early
  };
  const std::vector<JointTarget>& joints() const { return joints_; }

 private:
  struct ObjectTarget {
    Ref<SceneObject> object;
    glm::vec3 euler;  // the rotation the Euler curves build on
    bool eulerDirty = false;
  };
  enum class Channel { Position, Euler, Scale, Custom };
  struct CurveTarget {
    const PropertyCurve* curve;
    int object;  // index in objects_
    Channel channel;
    int axis;
    FloatSetter setter;
  };

  void BindJoints(SceneObject& root);
  void BindCurves(SceneObject& root, const PropertySetters& setters);
  int ObjectIndex(SceneObject* object);
  void ApplyCurve(CurveTarget& target, float time);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<JointTarget> joints_;
  std::vector<ObjectTarget> objects_;
  std::vector<CurveTarget> curves_;
};

// The object named `name` at or below `root` (a "a/b" path walks down by names).
SceneObject* FindInHierarchy(SceneObject& root, std::string_view name);

}  // namespace eng
