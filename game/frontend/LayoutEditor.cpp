#include "game/frontend/LayoutEditor.h"

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/input/ControlSettings.h"
#include "game/input/TouchControlLook.h"

namespace game {

LayoutEditor::LayoutEditor() {
  Expose("Bigger", &LayoutEditor::Bigger);
  Expose("Smaller", &LayoutEditor::Smaller);
  Expose("Bolder", &LayoutEditor::Bolder);
  Expose("Fainter", &LayoutEditor::Fainter);
  Expose("Mirror", &LayoutEditor::Mirror);
  Expose("ResetLayout", &LayoutEditor::ResetLayout);
  Expose("Done", &LayoutEditor::Done);
}

void LayoutEditor::OnEnable() {
  PlaceAll();
  ShowStatus();
}

void LayoutEditor::Select(int index) {
  // Refusing a bad index here keeps selected_ usable as a subscript in Resize, ChangeOpacity and
  // ShowStatus, which check only for an empty list.
  if (index < 0 || index >= static_cast<int>(controls.size())) return;
  selected_ = index;
  ShowStatus();
}

void LayoutEditor::Moved(int index) {
  if (index < 0 || index >= static_cast<int>(controls.size())) return;
  const Entry& entry = controls[static_cast<std::size_t>(index)];
  const auto* rect = entry.standIn ? entry.standIn->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return;
  // Read whole and written back whole, so a move changes the centre and keeps the size and
  // opacity.
  ControlSettings::Shape shape = ControlSettings::ShapeOf(entry.control);
  ControlSettings::Placement drawn;
  // The anchor goes along into Mirror, but only the centre is stored.
  drawn.anchor = rect->anchorMin;
  drawn.centre = rect->anchoredPosition;
  // Kept right-handed: a mirrored layout is stored as its mirror image.
  if (ControlSettings::Mirrored()) drawn = ControlSettings::Mirror(drawn);
  shape.centre = drawn.centre;
  ControlSettings::SetShape(entry.control, shape);
}

void LayoutEditor::Bigger() {
  Resize(1);
}

void LayoutEditor::Smaller() {
  Resize(-1);
}

void LayoutEditor::Bolder() {
  ChangeOpacity(1);
}

void LayoutEditor::Fainter() {
  ChangeOpacity(-1);
}

void LayoutEditor::Resize(int steps) {
  if (controls.empty()) return;
  const Entry& entry = controls[static_cast<std::size_t>(selected_)];
  ControlSettings::Shape shape = ControlSettings::ShapeOf(entry.control);
  // With a step of 10, Smaller takes 100 percent to 90. Place then asks ControlSettings afresh, so
  // it draws the shape as stored.
  shape.sizePercent += steps * ControlsData::Shipped().sizePercent.step;
  ControlSettings::SetShape(entry.control, shape);
  Place(entry);
  ShowStatus();
}

void LayoutEditor::ChangeOpacity(int steps) {
  if (controls.empty()) return;
  const Entry& entry = controls[static_cast<std::size_t>(selected_)];
  ControlSettings::Shape shape = ControlSettings::ShapeOf(entry.control);
  shape.opacityPercent += steps * ControlsData::Shipped().opacityPercent.step;
  ControlSettings::SetShape(entry.control, shape);
  Place(entry);
  ShowStatus();
}

void LayoutEditor::Mirror() {
  ControlSettings::SetMirrored(!ControlSettings::Mirrored());
  PlaceAll();
  ShowStatus();
}

void LayoutEditor::ResetLayout() {
  ControlSettings::ResetLayout();
  PlaceAll();
  ShowStatus();
}

void LayoutEditor::Done() {
  eng::Prefs::Save();
  if (panel) panel->SetActive(false);
}

void LayoutEditor::PlaceAll() {
  for (const Entry& entry : controls) Place(entry);
}

void LayoutEditor::Place(const Entry& entry) {
  if (!entry.standIn) return;
  const ControlSettings::Placement at = ControlSettings::PlacementOf(entry.control);
  auto* rect = entry.standIn->GetComponent<eng::RectTransform>();
  // Both anchors take one value, so the control hangs from a single point; Moved reads that point
  // back from anchorMin.
  rect->anchorMin = rect->anchorMax = at.anchor;
  rect->anchoredPosition = at.centre;
  // The stick is drawn at a size of its own and scaled to the data's.
  const float base = rect->sizeDelta.x > 0.0f ? entry.control.size / rect->sizeDelta.x : 1.0f;
  entry.standIn->transform().SetLocalScale(glm::vec3(at.scale * base, at.scale * base, 1.0f));
  if (auto* look = entry.standIn->GetComponent<TouchControlLook>()) look->SetOpacity(at.opacity);
}

void LayoutEditor::ShowStatus() {
  if (!status || controls.empty()) return;
  const Entry& entry = controls[static_cast<std::size_t>(selected_)];
  const ControlSettings::Shape shape = ControlSettings::ShapeOf(entry.control);
  status->text = fmt::format("{}: SIZE {}%  OPACITY {}%{}", entry.caption, shape.sizePercent,
                             shape.opacityPercent, ControlSettings::Mirrored() ? "  MIRRORED" : "");
}

}  // namespace game
