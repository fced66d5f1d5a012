#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"

namespace game {

// Keeps a disc-shaped shadow on the ground under a bone: a ray straight down
// from the bone finds the ground, the shadow sits just above it and shrinks
// as the bone rises. With nothing below within rayDist it is hidden.
class SimpleBlobShadow : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> FollowBone;
  float rayDist = 10.0f;
  int GroundLayerMask = eng::LayerMask::kEverything;
  float Yoffset = 0.02f;
  float BlobShadowSize = 1.0f;
  float DistanceScale = 0.2f;  // share of the size lost per metre of height
  bool followTerrainRotation = false;

  void LateUpdate() override;
};

}  // namespace game
