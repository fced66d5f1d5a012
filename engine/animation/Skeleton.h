#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

// A fighter's joint hierarchy as child objects of this one, posed by clips
// through the joint names. The figure faces +Z with its left side at -X
// (the engine's frame); the rest pose has no joint rotation, so a clip's key
// is the joint's local rotation.
class Skeleton : public Component {
 public:
  static constexpr std::string_view kPelvis = "Pelvis";
  static constexpr std::string_view kSpine = "Spine";
  static constexpr std::string_view kChest = "Chest";
  static constexpr std::string_view kNeck = "Neck";
  static constexpr std::string_view kHead = "Head";
  static constexpr std::string_view kUpperArmL = "UpperArm.L";
  static constexpr std::string_view kLowerArmL = "LowerArm.L";
  static constexpr std::string_view kHandL = "Hand.L";
  static constexpr std::string_view kUpperArmR = "UpperArm.R";
  static constexpr std::string_view kLowerArmR = "LowerArm.R";
  static constexpr std::string_view kHandR = "Hand.R";
  static constexpr std::string_view kThighL = "Thigh.L";
  static constexpr std::string_view kShinL = "Shin.L";
  static constexpr std::string_view kFootL = "Foot.L";
  static constexpr std::string_view kThighR = "Thigh.R";
  static constexpr std::string_view kShinR = "Shin.R";
  static constexpr std::string_view kFootR = "Foot.R";

  struct JointSpec {
    std::string_view name;
    int parent;        // index in the layout, -1 for the skeleton's own object
    glm::vec3 offset;  // rest position under the parent, for a 1.8 m figure
  };
  static const std::vector<JointSpec>& HumanoidLayout();

  // Figure build: `height` scales everything, `breadth` the sideways offsets,
  // `limbs` the length of the arms' and legs' bones (1: the layout's).
  float height = 1.8f;
  float breadth = 1.0f;
  float limbs = 1.0f;

  // Builds the joints unless Build already ran (a builder may call it first to
  // hang meshes on the joints).
  void Awake() override;
  void Build();
  bool built() const { return !joints_.empty(); }

  std::size_t jointCount() const { return joints_.size(); }
  int IndexOf(std::string_view name) const;
  Transform* joint(std::size_t index) const;
  Transform* joint(std::string_view name) const;
  glm::vec3 restPosition(std::size_t index) const { return rest_[index]; }
  // Back to the rest pose: rest positions, no rotations.
  void ResetPose();

  // Clips pose a 1.8 m figure of the layout's proportions: the pelvis
  // position they write is fitted to this figure's legs after the animators
  // have run (LateUpdate), so the feet stay on the floor, and given back to
  // them unfitted before they run again (Update), so blends mix clip values.
  void Update() override;
  void LateUpdate() override;
  // What a clip's pelvis position is multiplied by (1 for the layout's figure).
  float legFit() const;

 private:
  std::vector<Ref<SceneObject>> joints_;
  std::vector<glm::vec3> rest_;
  glm::vec3 fittedPelvis_{0.0f};  // the last position written here, not by a clip
  glm::vec3 clipPelvis_{0.0f};    // what the clips wrote before it was fitted
};

}  // namespace eng
