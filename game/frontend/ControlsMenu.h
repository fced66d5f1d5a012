#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/audio/SoundManagerScript.h"

namespace game {

// The settings' controls dialog: the floating stick, vibration and "reduce
// shake and flashes" switches (each two faces in one place, as the music's),
// and the way into the layout editor. A switch turned is kept in the saved
// progress at once; OK saves it to the disk.
class ControlsMenu : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> dialog;
  eng::Ref<eng::SceneObject> layoutEditor;
  eng::Ref<eng::SceneObject> FloatingStickOn, FloatingStickOff;
  eng::Ref<eng::SceneObject> VibrationOn, VibrationOff;
  eng::Ref<eng::SceneObject> ReduceShakeOn, ReduceShakeOff;
  eng::Ref<SoundManagerScript> soundManager_Script;

  ControlsMenu();

  void Start() override;

  void ControlsShow();
  void ControlsOk();
  void EditLayout();
  void FloatingStick_On();
  void FloatingStick_Off();
  void Vibration_On();
  void Vibration_Off();
  void ReduceShake_On();
  void ReduceShake_Off();

 private:
  void ShowFaces();
};

}  // namespace game
