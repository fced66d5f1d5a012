/*
 * Builds the control settings as scene objects: a dialog of switches, a full-screen layout editor,
 * and the button in the settings box that leads to them. No behaviour lives here. Each button is
 * bound by an operation name to one of two components, ControlsMenu or LayoutEditor, which also
 * receive pointers to the objects they work on. The component is therefore created before its
 * buttons, since every binding needs it.
 */
#include "game/content/ControlsSettingsPanel.h"

#include <cctype>
#include <string>

#include "game/content/ControlsData.h"
#include "game/content/MenuWidgets.h"
#include "game/content/TouchControlsScreen.h"
#include "game/frontend/ControlsMenu.h"
#include "game/frontend/LayoutEditor.h"
#include "game/frontend/LayoutHandle.h"
#include "game/input/ControlSettings.h"

namespace game {

namespace {

using W = MenuWidgets;
// Anchors are shares of the parent with y up, so kTop is the middle of the upper edge and an
// offset from it must be negative to stay inside.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
const glm::vec4 kOnColour{0.15f, 0.7f, 0.3f, 1};
const glm::vec4 kHintColour{0.8f, 0.82f, 0.88f, 0.85f};

// A switch is two faces in one place; each face's press turns it the other way.
void AddSwitch(eng::SceneObject& box, ControlsMenu& menu, const std::string& what,
               const char* caption, float y, eng::Ref<eng::SceneObject>& onFace,
               eng::Ref<eng::SceneObject>& offFace) {
  W::Label(what + "SwitchLabel", box, caption, 30, kCentre, {-110, y}, {420, 60},
           eng::TextAnchor::MiddleLeft);
  eng::SceneObject* on =
      W::Button(what + "OnButton", box, "ON", kCentre, {230, y}, {180, 84}, kOnColour, 34);
  eng::SceneObject* off =
      W::Button(what + "OffButton", box, "OFF", kCentre, {230, y}, {180, 84}, W::kQuiet, 34);
  // A face shows the present state and its operation asks for the opposite one: ON sends
  // "Vibration_Off", OFF sends "Vibration_On".
  W::Bind(*on, menu, what + "_Off");
  W::Bind(*off, menu, what + "_On");
  // Both faces cover the same spot, so one has to start inactive. ON is merely the starting face:
  // no saved setting is read here, and the menu gets both pointers to work with.
  off->SetActive(false);
  onFace = on;
  offFace = off;
}

eng::SceneObject* AddDialog(eng::SceneObject& canvas, ControlsMenu& menu) {
  eng::SceneObject* dialog =
      W::Dialog(ControlsSettingsPanel::kDialog, canvas, "CONTROLS", "", {760, 560});
  // The dialog's first child is taken to be its box, so this depends on the order in which
  // W::Dialog creates children.
  eng::SceneObject& box = *dialog->transform().GetChild(0)->gameObject();
  AddSwitch(box, menu, "FloatingStick", "FLOATING STICK", 120, menu.FloatingStickOn,
            menu.FloatingStickOff);
  AddSwitch(box, menu, "Vibration", "VIBRATION", 20, menu.VibrationOn, menu.VibrationOff);
  AddSwitch(box, menu, "ReduceShake", "REDUCE SHAKE AND FLASHES", -80, menu.ReduceShakeOn,
            menu.ReduceShakeOff);
  W::Bind(*W::Button("EditLayoutButton", box, "EDIT LAYOUT", kBottom, {-150, 65}, {320, 90},
                     W::kHot, 34),
          menu, "EditLayout");
  W::Bind(*W::Button("ControlsOkButton", box, "OK", kBottom, {190, 65}, {240, 90}, W::kAccent, 38),
          menu, "ControlsOk");
  return dialog;
}

struct Tool {
  const char* name;
  const char* caption;
  const char* operation;
};

// The order here is the order from left to right on the panel; each operation is the text the
// editor is bound with.
const Tool kTools[] = {
    {"LayoutSmallerButton", "SMALLER", "Smaller"}, {"LayoutBiggerButton", "BIGGER", "Bigger"},
    {"LayoutFainterButton", "FAINTER", "Fainter"}, {"LayoutBolderButton", "BOLDER", "Bolder"},
    {"LayoutMirrorButton", "MIRROR", "Mirror"},    {"LayoutResetButton", "RESET", "ResetLayout"},
    {"LayoutDoneButton", "DONE", "Done"}};

// Any widget but the stick must end in "Button", as the last six characters are cut off without a
// look: "PunchButton" would give "PUNCH".
std::string CaptionOf(const std::string& widget) {
  if (widget == TouchControlsScreen::kJoystick) return "STICK";
  const std::string button = "Button";
  std::string name = widget.substr(0, widget.size() - button.size());
  // The cast to unsigned char comes first because toupper is undefined for negative values.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// The stand-ins are the fight's own controls, without their play, so the
// player shapes exactly what the fight will show.
void AddStandIns(eng::SceneObject& panel, LayoutEditor& editor) {
  for (const char* widget : TouchControlsScreen::kWidgets) {
    const ControlsData::Control* control = ControlsData::Shipped().Find(widget);
    if (!control) continue;
    eng::SceneObject* standIn = TouchControlsScreen::AddControl(
        panel, *control, ControlSettings::PlacementOf(*control), false);
    if (!standIn) continue;
    auto* handle = standIn->AddComponent<LayoutHandle>();
    handle->editor = &editor;
    // The index is read before push_back, so it is the place the new entry is about to take.
    // Counting entries and not loop turns keeps it right when a widget was skipped.
    handle->index = static_cast<int>(editor.controls.size());
    editor.controls.push_back({*control, standIn, CaptionOf(widget)});
  }
}

eng::SceneObject* AddEditor(eng::SceneObject& canvas) {
  eng::SceneObject* panel = W::Stretch(ControlsSettingsPanel::kEditor, canvas);
  W::Fill(*panel, {0.03f, 0.04f, 0.07f, 0.96f}, true);
  auto* editor = panel->AddComponent<LayoutEditor>();
  editor->panel = panel;
  // Seven buttons 170 apart have their centres from -510 to 510, which centres the row; another
  // tool needs a new start.
  float x = -3.0f * 170.0f;
  for (const Tool& tool : kTools) {
    // Compared as a std::string, because == on two char pointers would compare addresses.
    const bool done = std::string(tool.operation) == "Done";
    W::Bind(*W::Button(tool.name, *panel, tool.caption, kTop, {x, -62}, {160, 84},
                       done ? W::kHot : W::kQuiet, 26),
            *editor, tool.operation);
    x += 170.0f;
  }
  editor->status = W::Label("LayoutEditorStatus", *panel, "", 30, kTop, {0, -150}, {1100, 50});
  W::Label("LayoutEditorHint", *panel, "DRAG A CONTROL TO MOVE IT, TOUCH IT TO PICK IT", 24,
           kCentre, {0, 90}, {1100, 40}, eng::TextAnchor::MiddleCenter, kHintColour);
  AddStandIns(*panel, *editor);
  // Hidden only once everything is in place; the editor component sits on this same panel.
  panel->SetActive(false);
  return panel;
}

}  // namespace

void ControlsSettingsPanel::Build(eng::SceneObject& canvas, eng::SceneObject& settingsBox) {
  // The menu gets an object of its own, apart from the dialog and the editor it points to.
  eng::SceneObject* holder = canvas.scene()->CreateObject("ControlsMenu");
  auto* menu = holder->AddComponent<ControlsMenu>();
  menu->dialog = AddDialog(canvas, *menu);
  menu->layoutEditor = AddEditor(canvas);
  W::Bind(*W::Button(kControlsButton, settingsBox, "CONTROLS", kBottom, {150, 65}, {260, 90},
                     W::kQuiet, 32),
          *menu, "ControlsShow");
}

}  // namespace game
