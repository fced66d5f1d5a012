#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class Canvas;
class SceneObject;

// The UI's part of the frame. DeliverInput() takes the pointer events queued
// in Input::pointers() and hands them to widgets (see PointerDispatcher);
// BuildDrawList() lists what the active canvases show. Both walk the same
// order: canvases by sorting order, then each tree parent first, children in
// sibling order, so what is drawn last is on top and takes the pointer.
//
// Scripts and key bindings press widgets by name through the same pointer
// path a finger takes, at the centre of the widget's rectangle.
class UiSystem : public EngineSystem {
 public:
  UiSystem();

  void DeliverInput() override;
  void SceneUnloading() override;

  // Delivers one pointer event at once (tools and tests; the frame uses the queue).
  void Deliver(const PointerEvent& event);
  // Clears `out`, then lists the quads of every visible graphic, back to front.
  void BuildDrawList(UiDrawList& out) const;
  // The object of the topmost raycast target at a window point, or null.
  SceneObject* Raycast(glm::vec2 windowPixels) const;

  // A visible, pressable object of that name: a pointer at the centre of its
  // rectangle would press it (nothing covers it; a button is interactable).
  SceneObject* FindPressable(std::string_view name) const;
  // The names of all such objects now, back to front, each once.
  std::vector<std::string> PressableNames() const;
  // Where the object's rectangle is laid out (its parent's, if it has none).
  static UiFrame FrameOf(const SceneObject& object);
  static glm::vec2 ScreenCenterOf(const SceneObject& object);
  // Queues a down at the centre of the named pressable object; false (and
  // nothing queued) when there is none.
  bool PressWidget(std::string_view name, int pointerId);
  // Queues an up where that pointer was put down or last moved.
  void ReleasePointer(int pointerId);

  PointerDispatcher& dispatcher() { return dispatcher_; }
  const PointerDispatcher& dispatcher() const { return dispatcher_; }

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // The running engine's UI system; null, with one line in the log, if it has none.
  static UiSystem* Find(bool reportMissing = true);

 private:
  struct Visit {
    SceneObject* object;
    UiFrame frame;
    Rect clip;
    bool Contains(glm::vec2 p) const { return clip.Contains(p) && frame.screenRect().Contains(p); }
  };
  using Visitor = std::function<void(const Visit&)>;

  std::vector<Canvas*> DrawOrder() const;
  void Walk(const Visitor& visit) const;
  void WalkObject(SceneObject* object, const UiFrame& frame, Rect clip, const Visitor& visit) const;
  static bool IsRaycastTarget(const SceneObject* object);
  // `targets` are the raycast targets in drawing order.
  static bool IsPressableAt(SceneObject* object, glm::vec2 point,
                            const std::vector<Visit>& targets);
  // Calls found(object) for each wanted object that is pressable now, back to front.
  template <class Want, class F>
  void ForEachPressable(Want&& wanted, F&& found) const;

  std::vector<Canvas*> canvases_;
  PointerDispatcher dispatcher_;
};

}  // namespace eng
