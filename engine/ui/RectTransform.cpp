/*
 * Computes where a UI rectangle lies in the window and writes window positions and sizes back into
 * anchor-relative fields. Reads climb from frame() through ParentFrameOf to the nearest ancestor
 * with a rectangle or root canvas, then come back down through FrameIn, one parent at a time.
 * Nothing is cached, so a changed field or transform shows in the next call, and each query pays
 * for the whole climb. The setters run the same arithmetic backwards against the parent's frame.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

const Canvas* RootCanvasOn(const SceneObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

Rect RectTransform::rect() const {
  return frame().local;
}

// Only the part the anchors don't supply is stored: in a parent 400 wide with anchors 0 and 1, a
// width of 300 gives a sizeDelta of -100.
void RectTransform::SetSize(glm::vec2 size) {
  const UiFrame parent = ParentFrameOf(*gameObject());
  const AnchorSpan span = AnchorsIn(parent.local);
  sizeDelta = size - (span.max - span.min);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

// Moves the lower-left corner and leaves offsetMax() as it was, by sharing the change between size
// and pivot. With pivot 0.5, sizeDelta 100 and position 0, going from -50 to -30 gives sizeDelta
// 80 and position 10, so the other corner stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

glm::vec2 RectTransform::position() const {
  return frame().pivot;
}

// The inverse of the pivot calculation in FrameIn, so the two must change together. When the
// parent is scaled to nothing no local point exists, and the position stays unchanged.
void RectTransform::SetPosition(glm::vec2 windowPixels) {
  const UiFrame parent = ParentFrameOf(*gameObject());
  glm::vec2 inParent;
  if (!parent.ScreenToLocal(windowPixels, inParent)) return;
  const AnchorSpan span = AnchorsIn(parent.local);
  const glm::vec2 anchorPoint = span.min + (span.max - span.min) * pivot;
  anchoredPosition = inParent - anchorPoint - transformOffset();
}

// Window y grows downwards, so the bottom corners take max.y and the top ones min.y.
std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = screenRect();
  return {glm::vec2(r.min.x, r.max.y), r.min, glm::vec2(r.max.x, r.min.y), r.max};
}

Rect RectTransform::screenRect() const {
  return frame().screenRect();
}

bool RectTransform::RectangleContainsScreenPoint(glm::vec2 windowPixels) const {
  return screenRect().Contains(windowPixels);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(glm::vec2 windowPixels,
                                                       glm::vec2& local) const {
  return frame().ScreenToLocal(windowPixels, local);
}

bool RectTransform::ScreenPointToWorldPointInRectangle(glm::vec2 windowPixels,
                                                       glm::vec2& world) const {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(windowPixels, local)) return false;
  world = windowPixels;
  return true;
}

glm::vec2 RectTransform::LocalPointToScreen(glm::vec2 local) const {
  return frame().LocalToScreen(local);
}

// The anchors must be set first, because SetPosition works out the offset from this object's
// current anchors.
void RectTransform::CopyAnchorsAndPosition(const RectTransform& other) {
  anchorMax = other.anchorMax;
  anchorMin = other.anchorMin;
  SetPosition(other.position());
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  // Place and size are measured before the move, since afterwards frame() already answers for the
  // new parent.
  const Rect before = screenRect();
  const glm::vec2 pivotBefore = position();
  transform().SetParent(parent ? &parent->transform() : nullptr, false);
  if (!worldPositionStays) return;
  const UiFrame newParent = ParentFrameOf(*gameObject());
  const glm::vec2 scale = newParent.scale * transformScale();
  // At zero scale no size in units could give the old size in pixels, so the fields are left
  // alone.
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  // A mirrored parent has a negative scale while a size in pixels is positive, hence the abs; 200
  // pixels at scale -2 become 100 units.
  SetSize(before.size() / glm::abs(scale));
  SetPosition(pivotBefore);
}

RectTransform* RectTransform::parentRect() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
  }
  return nullptr;
}

// A root canvas supplies its own frame, so the anchors and offsets of a RectTransform on the same
// object are not used here.
UiFrame RectTransform::frame() const {
  if (const Canvas* canvas = RootCanvasOn(*gameObject())) return canvas->frame();
  return FrameIn(ParentFrameOf(*gameObject()));
}

// Takes the parent's frame as given, which lets a top-down walk avoid climbing again. In a parent
// spanning 0..400 with both anchors and the pivot at 0.5, an anchoredPosition of 30 puts the pivot
// at 230, and a sizeDelta of 100 makes the local span -50..50.
UiFrame RectTransform::FrameIn(const UiFrame& parentFrame) const {
  const AnchorSpan span = AnchorsIn(parentFrame.local);
  const glm::vec2 size = span.max - span.min + sizeDelta;
  const glm::vec2 anchorPoint = span.min + (span.max - span.min) * pivot;
  const glm::vec2 pivotInParent = anchorPoint + anchoredPosition + transformOffset();
  UiFrame f;
  f.pivot = parentFrame.LocalToScreen(pivotInParent);
  f.scale = parentFrame.scale * transformScale();
  f.local = {-size * pivot, size * (glm::vec2(1.0f) - pivot)};
  return f;
}

// Ancestors with neither a root canvas nor a RectTransform are passed over, so their transforms
// add no offset or scale.
UiFrame RectTransform::ParentFrameOf(const SceneObject& object) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const SceneObject& o = *t->gameObject();
    if (const Canvas* canvas = RootCanvasOn(o)) return canvas->frame();
    if (const auto* r = o.GetComponent<RectTransform>()) return r->frame();
  }
  return UiFrame::Window(Screen::size());
}

RectTransform::AnchorSpan RectTransform::AnchorsIn(const Rect& parentLocal) const {
  const glm::vec2 size = parentLocal.size();
  return {parentLocal.min + size * anchorMin, parentLocal.min + size * anchorMax};
}

glm::vec2 RectTransform::transformOffset() const {
  const glm::vec3& p = transform().localPosition();
  return {p.x, p.y};
}

glm::vec2 RectTransform::transformScale() const {
  const glm::vec3& s = transform().localScale();
  return {s.x, s.y};
}

}  // namespace eng
