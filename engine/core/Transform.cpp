/*
 * Works out world placement on demand from local values and keeps the parent and child links. A
 * changed local value marks the subtree stale, and the next read recomputes it, parents first.
 * World-space setters convert to the parent's space and go through the local setters, so the
 * marking happens in one place. Each change of parent updates both parent_ and the parent's
 * children_ list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Const because it fills only the mutable cache; World() calls it when the cache is stale.
void Transform::ComputeWorld() const {
  // Translation, rotation and scale put together without multiplying three
  // matrices; the values are the same as those of the product.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  // The columns are the rotated axes, each times its scale, then the position. With no rotation
  // and a scale of (2, 1, 1) the first column is (2, 0, 0, 0).
  const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f),
                        glm::vec4(r[1] * localScale_.y, 0.0f),
                        glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
  if (parent_) {
    // Going through World() freshens stale ancestors first. A fresh child under a stale parent
    // would be missed by WorldChanged, which stops at stale transforms.
    const WorldPose& above = parent_->World();
    world_.matrix = above.matrix * local;
    world_.position = glm::vec3(above.matrix * glm::vec4(localPosition_, 1.0f));
    world_.rotation = above.rotation * localRotation_;
    // Multiplied per axis, so shear from a rotated child under an unevenly scaled parent shows
    // only in the matrix.
    world_.scale = above.scale * localScale_;
  } else {
    world_ = {local, localPosition_, localRotation_, localScale_};
  }
  worldStale_ = false;
}

Transform::~Transform() {
  DetachFromParent();
  // Orphaned children keep their local placement, now relative to the world.
  for (Transform* child : children_) {
    // The link is cleared directly: DetachFromParent would erase from children_ while this loop
    // walks it.
    child->parent_ = nullptr;
    child->WorldChanged();
  }
}

void Transform::WorldChanged() {
  // Counted before the early return, so writes to an already stale transform still show in
  // changeCount, while worldVersion_ rises once between reads.
  ++changeCount_;
  if (worldStale_) return;
  worldStale_ = true;
  inverseStale_ = true;
  ++worldVersion_;
  for (Transform* child : children_) child->WorldChanged();
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  if (worldStale_ || inverseStale_) {
    // localToWorldMatrix() refreshes a stale world pose first. The inverse has its own flag, so it
    // is computed only for those who ask for it.
    inverse_ = glm::inverse(localToWorldMatrix());
    inverseStale_ = false;
  }
  return inverse_;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(const glm::quat& worldRotation) {
  // Solves parent * local = world. With the parent turned 90 degrees about Y and 120 wanted in the
  // world, the local turn is 30. Normalizing keeps rounding errors from building up.
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation)
                           : worldRotation);
}

glm::vec3 Transform::eulerAngles() const {
  return Rotation::ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(Rotation::Euler(degrees));
}

glm::vec3 Transform::localEulerAngles() const {
  return Rotation::ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(Rotation::Euler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  // Uses rotation only, so scale does not alter the length of the direction.
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
  // A local delta is turned by the rotation but not scaled, so its length is in world units.
  SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
  glm::quat r = Rotation::Euler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying on the left turns about the world's axes; on the right, as below, about the
    // transform's own.
    SetRotation(glm::normalize(r * rotation()));
  } else {
    SetLocalRotation(glm::normalize(localRotation_ * r));
  }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
  glm::vec3 dir = worldTarget - position();
  // A target at the same spot gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(Rotation::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would close a loop, and World() would then recurse
  // without end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before detaching, since afterwards the local values count from a different origin.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  WorldChanged();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides by the parent's size and puts its sign back: world 2 under parent -4 gives -0.5. The
    // small constants keep a parent scale of 0 from causing a division by zero.
    SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                  glm::sign(parentScale + glm::vec3(1e-9f)));
  }
  // The active state depends on the new parent, so it is refreshed even when the placement has not
  // changed.
  owner_->HierarchyChanged();
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  std::string_view head = path;
  std::string_view rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  // For "a/b", head is "a" and rest is "b". If one child named "a" has no "b", the search goes on
  // to the next sibling of that name.
  for (Transform* child : children_) {
    if (child->owner_->name != head) continue;
    if (rest.empty()) return child;
    if (Transform* found = child->Find(rest)) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& list = parent_->children_;
  // Only the order among siblings changes, so no placement is marked stale.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at the transform itself, which therefore counts as its own child.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
  // The local values now count from the world's origin.
  WorldChanged();
}

}  // namespace eng
