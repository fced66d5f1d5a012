/*
 * Builds a humanoid's joints as child objects sized to the figure, and keeps the pelvis height
 * right for its legs. Joints, rest positions and the layout share one index order. In each frame
 * Update must come before the animators and LateUpdate after them: the first puts back the
 * unfitted pelvis value, the second scales it and remembers both. Comparing the pelvis with the
 * last fitted position shows whether something else has written it since.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Parents stand before their children, because Build looks each parent up among the joints made so
// far.
const std::vector<Skeleton::JointSpec>& Skeleton::HumanoidLayout() {
  // Pelvis at hip height; legs reach the floor (0.95 - 0.05 - 0.43 - 0.42 = 0.05 ankle height).
  static const std::vector<JointSpec> layout = {
      {kPelvis, -1, {0.0f, 0.95f, 0.0f}},     // 0
      {kSpine, 0, {0.0f, 0.12f, 0.0f}},       // 1
      {kChest, 1, {0.0f, 0.2f, 0.0f}},        // 2
      {kNeck, 2, {0.0f, 0.2f, 0.0f}},         // 3
      {kHead, 3, {0.0f, 0.1f, 0.0f}},         // 4
      {kUpperArmL, 2, {-0.2f, 0.15f, 0.0f}},  // 5
      {kLowerArmL, 5, {0.0f, -0.28f, 0.0f}},  // 6
      {kHandL, 6, {0.0f, -0.26f, 0.0f}},      // 7
      {kUpperArmR, 2, {0.2f, 0.15f, 0.0f}},   // 8
      {kLowerArmR, 8, {0.0f, -0.28f, 0.0f}},  // 9
      {kHandR, 9, {0.0f, -0.26f, 0.0f}},      // 10
      {kThighL, 0, {-0.1f, -0.05f, 0.0f}},    // 11
      {kShinL, 11, {0.0f, -0.43f, 0.0f}},     // 12
      {kFootL, 12, {0.0f, -0.42f, 0.0f}},     // 13
      {kThighR, 0, {0.1f, -0.05f, 0.0f}},     // 14
      {kShinR, 14, {0.0f, -0.43f, 0.0f}},     // 15
      {kFootR, 15, {0.0f, -0.42f, 0.0f}},     // 16
  };
  return layout;
}

void Skeleton::Awake() {
  if (!built()) Build();
}

namespace {

// A bone's length is the offset of the joint at its far end, so a thigh is stretched through the
// shin joint. That is why upper arms and thighs are not listed.
bool IsLimbBone(std::string_view joint) {
  for (std::string_view bone : {Skeleton::kLowerArmL, Skeleton::kHandL, Skeleton::kLowerArmR,
                                Skeleton::kHandR, Skeleton::kShinL, Skeleton::kFootL,
                                Skeleton::kShinR, Skeleton::kFootR}) {
    if (bone == joint) return true;
  }
  return false;
}

}  // namespace

void Skeleton::Build() {
  if (built()) return;
  const float scale = height / 1.8f;
  for (const JointSpec& layout : HumanoidLayout()) {
    Transform* parent =
        layout.parent < 0 ? &transform() : joint(static_cast<std::size_t>(layout.parent));
    SceneObject* object = gameObject()->scene()->CreateObject(std::string(layout.name), parent);
    object->layer = gameObject()->layer;
    glm::vec3 offset = layout.offset * scale;
    // Widens shoulders and hips: at height 0.9 and breadth 1.2 the left upper arm's x goes from
    // -0.2 to -0.1 and then -0.12.
    offset.x *= breadth;
    if (IsLimbBone(layout.name)) offset *= limbs;
    object->transform().SetLocalPosition(offset);
    joints_.emplace_back(object);
    rest_.push_back(offset);
  }
  fittedPelvis_ = rest_.front();
  // Divided so that fitting it again gives the rest position back.
  clipPelvis_ = fittedPelvis_ / legFit();
}

float Skeleton::legFit() const {
  // Hip below the pelvis, thigh and shin, ankle above the sole: 0.05 + 0.85 + 0.05.
  constexpr float kHipAndAnkle = 0.1f;
  constexpr float kLeg = 0.85f;
  // Height 1.8 and limbs 1.1 give 1.035 / 0.95, about 1.09.
  return height / 1.8f * (kHipAndAnkle + kLeg * limbs) / (kHipAndAnkle + kLeg);
}

void Skeleton::Update() {
  Transform* pelvis = joint(std::size_t{0});
  if (legFit() == 1.0f || !pelvis) return;
  // With a fit of 0.5, a clip's 0.8 is shown as 0.4 and returned here to 0.8; otherwise a blend
  // would mix the fitted 0.4 with clip values.
  if (pelvis->localPosition() == fittedPelvis_) pelvis->SetLocalPosition(clipPelvis_);
}

void Skeleton::LateUpdate() {
  const float fit = legFit();
  Transform* pelvis = joint(std::size_t{0});
  if (fit == 1.0f || !pelvis) return;
  if (pelvis->localPosition() == fittedPelvis_) return;  // fitted already this frame
  clipPelvis_ = pelvis->localPosition();
  fittedPelvis_ = clipPelvis_ * fit;
  pelvis->SetLocalPosition(fittedPelvis_);
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto& layout = HumanoidLayout();
  for (std::size_t i = 0; i < layout.size() && i < joints_.size(); ++i) {
    if (layout[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

Transform* Skeleton::joint(std::size_t index) const {
  if (index >= joints_.size()) return nullptr;
  SceneObject* object = joints_[index].get();
  return object ? &object->transform() : nullptr;
}

Transform* Skeleton::joint(std::string_view name) const {
  int index = IndexOf(name);
  return index < 0 ? nullptr : joint(static_cast<std::size_t>(index));
}

void Skeleton::ResetPose() {
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    if (Transform* t = joint(i)) {
      t->SetLocalPosition(rest_[i]);
      t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
  }
  if (rest_.empty()) return;
  // Kept in step with the pelvis just written; otherwise LateUpdate would take the rest position
  // for a clip's and scale it.
  fittedPelvis_ = rest_.front();
  clipPelvis_ = fittedPelvis_ / legFit();
}

}  // namespace eng
