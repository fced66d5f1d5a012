/*
 * Finds by name the objects and properties a clip animates, then writes its sampled values to them
 * for a given time. The constructor resolves tracks and curves into target lists, so Apply does no
 * name lookups. Apply poses the joints first, then runs the property curves, and last turns the
 * collected Euler angles into rotations. The targets point into the clip's own tracks and curves,
 * so clip_ must be held for as long as they are.
 */
#include "engine/animation/ClipBinding.h"

#include <fmt/format.h>

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {

// Matches the prefix, a dot and one axis letter: "localScale.y" with prefix "localScale" gives
// axis 1. The size test comes first so that indexing the dot stays in range. On failure axis is
// left untouched, which lets BindCurves try one prefix after another.
bool ParseChannel(std::string_view property, std::string_view prefix, int& axis) {
  if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
      property[prefix.size()] != '.') {
    return false;
  }
  char c = property.back();
  if (c < 'x' || c > 'z') return false;
  axis = c - 'x';
  return true;
}

}  // namespace

// An empty name gives the root itself, and a path goes to Transform::Find. A plain name is
// compared with the direct children before anything deeper, so a direct child "Hand" wins over
// "Arm/Hand".
SceneObject* FindInHierarchy(SceneObject& root, std::string_view name) {
  if (name.empty()) return &root;
  if (name.find('/') != std::string_view::npos) {
    Transform* t = root.transform().Find(name);
    return t ? t->gameObject() : nullptr;
  }
  for (Transform* child : root.transform().children()) {
    if (child->gameObject()->name == name) return child->gameObject();
  }
  for (Transform* child : root.transform().children()) {
    if (SceneObject* found = FindInHierarchy(*child->gameObject(), name)) return found;
  }
  return nullptr;
}

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, SceneObject& root,
                         const PropertySetters& setters)
    : clip_(std::move(clip)) {
  BindJoints(root);
  BindCurves(root, setters);
}

void ClipBinding::BindJoints(SceneObject& root) {
  Skeleton* skeleton = root.GetComponentInChildren<Skeleton>(true);
  for (const JointTrack& track : clip_->jointTracks()) {
    Transform* t = skeleton ? skeleton->joint(track.joint) : nullptr;
    // Without a skeleton, or for a name it does not know, the joint is looked for among the
    // objects below root.
    SceneObject* object = t ? t->gameObject() : FindInHierarchy(root, track.joint);
    if (!object) {
      Log::Warning(fmt::format("{}: clip {} animates joint {}, which is not there", root.name,
                               clip_->name, track.joint));
      continue;
    }
    joints_.push_back(JointTarget{Ref<SceneObject>(object), &track, &object->transform()});
  }
}

void ClipBinding::BindCurves(SceneObject& root, const PropertySetters& setters) {
  for (const PropertyCurve& curve : clip_->curves()) {
    SceneObject* object = FindInHierarchy(root, curve.path);
    if (!object) {
      Log::Warning(fmt::format("{}: clip {} animates {}, which is not there", root.name,
                               clip_->name, curve.path));
      continue;
    }
    CurveTarget target{&curve, ObjectIndex(object), Channel::Custom, 0, nullptr};
    if (ParseChannel(curve.property, "localPosition", target.axis)) {
      target.channel = Channel::Position;
    } else if (ParseChannel(curve.property, "localEulerAngles", target.axis)) {
      target.channel = Channel::Euler;
    } else if (ParseChannel(curve.property, "localScale", target.axis)) {
      target.channel = Channel::Scale;
    } else {
      for (const auto& [name, setter] : setters) {
        // The loop runs on after a match, so of several setters with one name the last wins.
        if (name == curve.property) target.setter = setter;
      }
      if (!target.setter) {
        Log::Warning(fmt::format("{}: clip {} animates property {}, which has no setter", root.name,
                                 clip_->name, curve.property));
        continue;
      }
    }
    curves_.push_back(std::move(target));
  }
}

// Curves on one object share one entry, so its x, y and z Euler curves build up a single set of
// angles. An index is handed out because objects_ may reallocate as it grows.
int ClipBinding::ObjectIndex(SceneObject* object) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i].object == object) return static_cast<int>(i);
  }
  // The angles are read once, at binding; an axis without a curve keeps that value.
  objects_.push_back(
      ObjectTarget{Ref<SceneObject>(object), object->transform().localEulerAngles(), false});
  return static_cast<int>(objects_.size()) - 1;
}

void ClipBinding::Apply(float time, float weight) {
  // A crowd's joints lie all over the heap: every one is asked for first. A
  // transform that has gone costs nothing; the writes below check the object.
  for (const JointTarget& target : joints_) PrefetchBytes(target.transform, 1);
  const bool blend = weight < 1.0f;
  for (const JointTarget& target : joints_) {
    SceneObject* object = target.object.get();
    if (!object) continue;
    Transform& t = object->transform();
    const JointTrack& track = *target.track;
    if (!track.rotations.empty()) {
      glm::quat q = track.SampleRotation(time);
      t.SetLocalRotation(blend ? glm::slerp(t.localRotation(), q, weight) : q);
    }
    if (!track.positions.empty()) {
      glm::vec3 p = track.SamplePosition(time);
      t.SetLocalPosition(blend ? glm::mix(t.localPosition(), p, weight) : p);
    }
  }
  // Runs after the joints, so a curve on the same object's position or rotation overrides the
  // track.
  for (CurveTarget& target : curves_) ApplyCurve(target, time);
  for (ObjectTarget& o : objects_) {
    if (!o.eulerDirty) continue;
    o.eulerDirty = false;
    if (SceneObject* object = o.object.get()) {
      object->transform().SetLocalRotation(Rotation::Euler(o.euler));
    }
  }
}

void ClipBinding::ApplyCurve(CurveTarget& target, float time) {
  float value = target.curve->curve.Evaluate(time);
  if (target.channel == Channel::Custom) {
    target.setter(value);
    return;
  }
  ObjectTarget& o = objects_[static_cast<std::size_t>(target.object)];
  SceneObject* object = o.object.get();
  if (!object) return;
  Transform& t = object->transform();
  if (target.channel == Channel::Position) {
    // Read and written back whole so the other axes survive: y set to 5 turns (1, 2, 3) into (1,
    // 5, 3).
    glm::vec3 p = t.localPosition();
    p[target.axis] = value;
    t.SetLocalPosition(p);
  } else if (target.channel == Channel::Scale) {
    glm::vec3 s = t.localScale();
    s[target.axis] = value;
    t.SetLocalScale(s);
  } else {
    o.euler[target.axis] = value;
    o.eulerDirty = true;
  }
}

}  // namespace eng
