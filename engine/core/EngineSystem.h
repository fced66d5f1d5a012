#pragma once

namespace eng {

// A module that takes part in the frame (physics, input, animation, drawing,
// audio). The engine calls systems in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // One fixed physics step: step the world, then report triggers and contacts.
  virtual void PhysicsStep(float /*dt*/) {}
  // Deliver input and UI pointer events for this frame.
  virtual void DeliverInput() {}
  // Advance animators: clip events, state exit hooks, root motion.
  virtual void Animate(float /*dt*/) {}
  // Draw the frame and feed the audio device.
  virtual void Present(float /*dt*/) {}
  // The active scene is about to be unloaded.
  virtual void SceneUnloading() {}
};

}  // namespace eng
