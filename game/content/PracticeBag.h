#pragma once

#include "engine/core/SceneObject.h"

namespace game {

// The practice bag as a template "PunchingBag": a heavy leather bag on a
// chain, hanging from a point joint above it so that blows swing it, on the
// layer attacks reach, raising dust where it is touched.
class PracticeBag {
 public:
  static constexpr const char* kName = "PunchingBag";
  static constexpr float kChainLength = 1.4f;  // joint above the bag's middle
  // Where the practice group hangs the bag's middle above the mat; the dust
  // is raised that far below it, on the mat.
  static constexpr float kHangHeight = 1.25f;

  static void Register();
  static void Build(eng::SceneObject& root);
};

}  // namespace game
