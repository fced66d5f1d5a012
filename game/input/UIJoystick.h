#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class InputManager;

// The on-screen stick: the knob follows its own finger within `radius` of
// the rest point and writes a unit direction (no magnitude, no dead zone) to
// the input manager's `dir`. After the release the knob glides home and the
// direction is held at (0, 0).
class UIJoystick : public eng::Component,
                   public eng::IPointerDownHandler,
                   public eng::IDragHandler,
                   public eng::IPointerUpHandler {
 public:
  eng::Ref<eng::RectTransform> handle;
  float radius = 40.0f;
  float autoReturnSpeed = 8.0f;
  bool returnToStartPos = false;
  eng::Ref<eng::RectTransform> parentRect;
  eng::Ref<InputManager> inputmanager;
  eng::Ref<eng::SceneObject> right;
  eng::Ref<eng::SceneObject> left;
  eng::Ref<eng::SceneObject> top;
  eng::Ref<eng::SceneObject> down;

  void OnEnable() override;
  // Hidden while held (the screens switched off): no release will come, so
  // the stick lets go here rather than steer on.
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;

  // The knob's offset over `radius`; unit length once it reaches the rim.
  glm::vec2 Coordinates() const;

 private:
  glm::vec2 KnobOffset(const eng::PointerEventData& eventData);
  void PlaceKnob(const eng::PointerEventData& eventData);
  void ReturnToStart();
  void ShowArrows();
};

}  // namespace game
