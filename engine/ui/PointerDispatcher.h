#pragma once

#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Turns pointer downs, moves and ups into handler calls, one state per
// pointer id, so several fingers hold several widgets at once.
// A press goes to the topmost raycast target's nearest down handler (or click
// handler); its drags and its release go to the objects found at the press,
// wherever the pointer goes; a click follows when the release is over the
// object that took the press. A drag that belongs to another object than the
// press (a strip under a button) starts only past `dragThreshold` pixels and
// then cancels the press's click.
class PointerDispatcher {
 public:
  // The object of the topmost raycast target at a window point, or null.
  using Raycaster = std::function<SceneObject*(glm::vec2)>;

  explicit PointerDispatcher(Raycaster raycaster) : raycast_(std::move(raycaster)) {}

  float dragThreshold = 10.0f;

  void Dispatch(const PointerEvent& event);
  const PointerEventData* Find(int pointerId) const;
  bool IsPressing(int pointerId) const;
  // Forgets every pointer (the scene goes away); nothing is called.
  void Clear() { pointers_.clear(); }

 private:
  void Down(PointerEventData& p, glm::vec2 position);
  void Move(PointerEventData& p, glm::vec2 position);
  void Up(PointerEventData& p, glm::vec2 position, bool allowClick);
  bool ShouldDrag(const PointerEventData& p) const;
  void CancelPress(PointerEventData& p);

  Raycaster raycast_;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace eng
