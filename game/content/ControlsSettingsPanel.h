#pragma once

#include "engine/core/SceneObject.h"

namespace game {

class MainMenuScript;

// The controls part of the main menu's settings: a CONTROLS button in the
// settings dialog, the controls dialog it opens (floating stick, vibration,
// reduce shake and flashes, EDIT LAYOUT) and the full-screen layout editor.
// Every button carries a stable name for scripts.
class ControlsSettingsPanel {
 public:
  static constexpr const char* kControlsButton = "ControlsButton";
  static constexpr const char* kDialog = "ControlsDialog";
  static constexpr const char* kEditor = "LayoutEditorPanel";

  // `settingsBox` is the settings dialog's panel; the dialog and the editor
  // go on `canvas`, over the settings.
  static void Build(eng::SceneObject& canvas, eng::SceneObject& settingsBox);
};

}  // namespace game
