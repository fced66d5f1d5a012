/*
 * Draws the canvases and routes pointer events to their objects. Drawing, raycasts and searches by
 * name share one traversal, Walk, which visits root canvases in DrawOrder and each parent before
 * its children, carrying the frame and clip down. What is visited later is drawn on top, so the
 * hit tests take the last match. Input goes from Input::pointers() through DeliverInput to the
 * dispatcher, which calls back into Raycast.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace eng {

namespace {

// A down handler anywhere up the chain wins over a click handler, even one that is nearer to the
// hit object.
SceneObject* PressTarget(SceneObject* hit) {
  SceneObject* press = UiEvents::FindHandler<IPointerDownHandler>(hit);
  return press ? press : UiEvents::FindHandler<IPointerClickHandler>(hit);
}

}  // namespace

// The dispatcher's callback holds `this`, so the system must stay at one address.
UiSystem::UiSystem() : dispatcher_([this](glm::vec2 p) { return Raycast(p); }) {
  // Canvases switched on before the system was added would otherwise never show.
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  for (Canvas* canvas : engine->activeScene().FindObjectsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled()) AddCanvas(canvas);
  }
}

void UiSystem::DeliverInput() {
  for (const PointerEvent& event : Input::pointers().TakeAll()) Deliver(event);
}

void UiSystem::SceneUnloading() {
  dispatcher_.Clear();
}

void UiSystem::Deliver(const PointerEvent& event) {
  dispatcher_.Dispatch(event);
}

void UiSystem::BuildDrawList(UiDrawList& out) const {
  out.Clear();
  Walk([&out](const Visit& v) {
    for (const auto& c : v.object->components()) {
      const auto* g = dynamic_cast<const Graphic*>(c.get());
      if (g && g->isActiveAndEnabled()) g->AppendQuads(v.frame, v.clip, out);
    }
  });
}

SceneObject* UiSystem::Raycast(glm::vec2 windowPixels) const {
  SceneObject* top = nullptr;
  // Each match replaces the one before, which leaves the topmost; stopping at the first would give
  // the bottom one.
  Walk([&](const Visit& v) {
    if (IsRaycastTarget(v.object) && v.Contains(windowPixels)) top = v.object;
  });
  return top;
}

bool UiSystem::IsRaycastTarget(const SceneObject* object) {
  for (const auto& c : object->components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->raycastTarget && g->isActiveAndEnabled()) return true;
  }
  return false;
}

// Where several pressable objects share the name, the last in draw order is returned.
SceneObject* UiSystem::FindPressable(std::string_view name) const {
  SceneObject* found = nullptr;
  ForEachPressable([&](const SceneObject* o) { return o->name == name; },
                   [&](SceneObject* o) { found = o; });
  return found;
}

std::vector<std::string> UiSystem::PressableNames() const {
  std::vector<std::string> names;
  ForEachPressable([](const SceneObject*) { return true; },
                   [&](SceneObject* o) {
                     if (std::find(names.begin(), names.end(), o->name) == names.end()) {
                       names.push_back(o->name);
                     }
                   });
  return names;
}

UiFrame UiSystem::FrameOf(const SceneObject& object) {
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->frame();
  const auto* canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) return canvas->frame();
  return RectTransform::ParentFrameOf(object);
}

glm::vec2 UiSystem::ScreenCenterOf(const SceneObject& object) {
  return FrameOf(object).screenRect().center();
}

// Posts the press to the source DeliverInput reads, so true means a press was posted, not that a
// handler has run. The pointer stays down until ReleasePointer is called with the same id.
bool UiSystem::PressWidget(std::string_view name, int pointerId) {
  SceneObject* target = FindPressable(name);
  if (!target) return false;
  Input::pointers().Down(pointerId, ScreenCenterOf(*target));
  return true;
}

void UiSystem::ReleasePointer(int pointerId) {
  Input::pointers().Up(pointerId);
}

// A canvas added twice is kept once; a second entry would draw it twice.
void UiSystem::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
  }
}

// DrawOrder dereferences every entry unchecked, so a canvas has to be removed before it is
// destroyed.
void UiSystem::RemoveCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
}

UiSystem* UiSystem::Find(bool reportMissing) {
  // Static, so the error is logged once however often the lookup fails.
  static bool reported = false;
  Engine* engine = Engine::CurrentOrNull();
  UiSystem* ui = engine ? engine->GetSystem<UiSystem>() : nullptr;
  if (!ui && reportMissing && !reported) {
    reported = true;
    Log::Error("no UiSystem in the engine: the UI is neither drawn nor pressed");
  }
  return ui;
}

std::vector<Canvas*> UiSystem::DrawOrder() const {
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_) {
    if (c->isActiveAndEnabled() && c->isRootCanvas()) order.push_back(c);
  }
  // The stable sort keeps canvases of equal sortingOrder in the order they were added: orders 1,
  // 0, 1 are drawn second, first, third.
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return order;
}

void UiSystem::Walk(const Visitor& visit) const {
  for (Canvas* canvas : DrawOrder()) {
    WalkObject(canvas->gameObject(), canvas->frame(), Rect::Unbounded(), visit);
  }
}

void UiSystem::WalkObject(SceneObject* object, const UiFrame& frame, Rect clip,
                          const Visitor& visit) const {
  // An inactive object takes its whole subtree out of drawing and hit tests.
  if (!object->isAlive() || !object->activeInHierarchy()) return;
  // Visited before its own mask narrows the clip, so a mask limits its children but not the
  // object's own graphics.
  visit({object, frame, clip});
  const auto* mask = object->GetComponent<RectMask2D>();
  // Nested masks add up: 0..100 within 60..160 leaves 60..100. The clip is a by-value copy, so
  // siblings of the mask are unaffected.
  if (mask && mask->isActiveAndEnabled()) clip = clip.Intersect(frame.screenRect());
  for (Transform* child : object->transform().children()) {
    SceneObject* o = child->gameObject();
    const auto* rect = o->GetComponent<RectTransform>();
    // A child without a RectTransform passes its parent's frame on, matching ParentFrameOf, which
    // skips such objects.
    WalkObject(o, rect ? rect->FrameIn(frame) : frame, clip, visit);
  }
}

// True if a press at the point would go to this object. The hit itself may be a child, such as a
// label on a button, because PressTarget climbs to the handler; an object covered by another
// target fails.
bool UiSystem::IsPressableAt(SceneObject* object, glm::vec2 point,
                             const std::vector<Visit>& targets) {
  // What a raycast at the point finds: the last target drawn there.
  SceneObject* hit = nullptr;
  for (auto it = targets.rbegin(); it != targets.rend() && !hit; ++it) {
    if (it->Contains(point)) hit = it->object;
  }
  if (PressTarget(hit) != object) return false;
  const auto* button = object->GetComponent<Button>();
  // A button that isn't interactable still has its handler, so it is ruled out separately.
  return !button || button->interactable();
}

// One walk lists the raycast targets and the wanted objects; each candidate is
// then tested against that list rather than by a raycast that walks again.
template <class Want, class F>
void UiSystem::ForEachPressable(Want&& wanted, F&& found) const {
  std::vector<Visit> targets;
  std::vector<std::pair<SceneObject*, glm::vec2>> candidates;
  Walk([&](const Visit& v) {
    // Every target is recorded, wanted or not, because an unwanted one can cover a candidate.
    if (IsRaycastTarget(v.object)) targets.push_back(v);
    if (!wanted(v.object)) return;
    const bool handles = UiEvents::HasHandler<IPointerDownHandler>(v.object) ||
                         UiEvents::HasHandler<IPointerClickHandler>(v.object);
    if (handles) candidates.emplace_back(v.object, v.frame.screenRect().center());
  });
  // Tested only after the walk, when the list also holds the targets drawn later, which may lie on
  // top.
  for (const auto& [object, center] : candidates) {
    if (IsPressableAt(object, center, targets)) found(object);
  }
}

}  // namespace eng
