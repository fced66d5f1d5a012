#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace eng {

class SceneObject;

// Placement of a scene object: local position, rotation and scale under an
// optional parent. Axes: +X right, +Y up, +Z forward (a left-handed frame, as
// the fight's data is written in); world values are computed from the parents.
// The world placement is kept until a local value of this transform or of one
// above it changes, or it moves to another parent; then it is worked out again
// on the next read.
class alignas(64) Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  // Unlinks both ways: no child or parent is left pointing at it.
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject* gameObject() const { return owner_; }

  // Writing the value a transform already holds, to the bit, changes nothing:
  // a crowd's fighters rewrite their facing and poses every frame.
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    WorldChanged();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    if (Same(localRotation_, q)) return;
    localRotation_ = q;
    WorldChanged();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    WorldChanged();
  }

  glm::vec3 position() const { return World().position; }
  void SetPosition(const glm::vec3& worldPosition);
  glm::quat rotation() const { return World().rotation; }
  void SetRotation(const glm::quat& worldRotation);
  glm::vec3 lossyScale() const { return World().scale; }
  glm::vec3 eulerAngles() const;  // degrees
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& localToWorldMatrix() const { return World().matrix; }
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void Translate(const glm::vec3& delta, bool inWorldSpace = false);
  void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = glm::vec3(0, 1, 0));

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world placement; otherwise the local values stay.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view path) const;  // "a/b" walks down by names
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  // Changes each time the world placement may have changed since it was last
  // read, so a cache of it (a physics body, say) can tell when to follow.
  std::uint32_t worldVersion() const { return worldVersion_; }
  // Counts changes to any transform; unchanged means nothing has moved.
  static std::uint64_t changeCount() { return changeCount_; }

 private:
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  template <class V>
  static bool Same(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }

  const WorldPose& World() const {
    if (worldStale_) ComputeWorld();
    return world_;
  }
  void ComputeWorld() const;
  // Marks this placement and every one below it for working out again.
  void WorldChanged();
  void DetachFromParent();

  static inline std::uint64_t changeCount_ = 0;

  // What a write of a local value touches shares the first cache line: a
  // crowd's animators and bodies write thousands of transforms a frame.
  Transform* parent_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // A stale transform has only stale ones below it: a read works out the
  // parents first, so marking can stop at the first stale one it meets.
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  std::uint32_t worldVersion_ = 0;
  std::vector<Transform*> children_;
  SceneObject* owner_;
  mutable WorldPose world_;
  mutable glm::mat4 inverse_{1.0f};
};

}  // namespace eng
