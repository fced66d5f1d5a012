/*
 * Enters the joint in the current PhysicsWorld when enabled and takes it out of that same world
 * when disabled.
 */
#include "engine/physics/PointJoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void PointJoint::OnEnable() {
  world_ = PhysicsWorld::Find();
  if (world_) {
    world_->Register(this);
  } else {
    Log::Error(fmt::format("{}: no PhysicsWorld in the engine; its PointJoint holds nothing",
                           gameObject()->name));
  }
}

// The world pivot is kept, so a joint enabled again returns to its old point.
void PointJoint::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

}  // namespace eng
