/*
 * Drives the controls dialog as a thin layer over ControlSettings. Each switch method stores its
 * value there and then calls ShowFaces, which reads all three settings back, so the faces show
 * what is stored and not merely what was pressed. No copy of a setting is kept here. ControlsOk
 * closes the dialog and saves the Prefs.
 */
#include "game/frontend/ControlsMenu.h"

#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "game/input/ControlSettings.h"

namespace game {

namespace {

// The two faces get opposite states, so just one of a pair is switched on; either may be missing.
void Faces(const eng::Ref<eng::SceneObject>& on, const eng::Ref<eng::SceneObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace

ControlsMenu::ControlsMenu() {
  Expose("ControlsShow", &ControlsMenu::ControlsShow);
  Expose("ControlsOk", &ControlsMenu::ControlsOk);
  Expose("EditLayout", &ControlsMenu::EditLayout);
  Expose("FloatingStick_On", &ControlsMenu::FloatingStick_On);
  Expose("FloatingStick_Off", &ControlsMenu::FloatingStick_Off);
  Expose("Vibration_On", &ControlsMenu::Vibration_On);
  Expose("Vibration_Off", &ControlsMenu::Vibration_Off);
  Expose("ReduceShake_On", &ControlsMenu::ReduceShake_On);
  Expose("ReduceShake_Off", &ControlsMenu::ReduceShake_Off);
}

void ControlsMenu::Start() {
  // Searches only when no sound manager has been assigned, so one set beforehand wins.
  if (!soundManager_Script) soundManager_Script = eng::FindObjectOfType<SoundManagerScript>();
}

void ControlsMenu::ControlsShow() {
  SoundManagerScript::PlayClick(soundManager_Script);
  // Faces first, so the dialog opens with the current settings and not those it last showed.
  ShowFaces();
  if (dialog) dialog->SetActive(true);
}

void ControlsMenu::ControlsOk() {
  SoundManagerScript::PlayClick(soundManager_Script);
  if (dialog) dialog->SetActive(false);
  eng::Prefs::Save();
}

void ControlsMenu::EditLayout() {
  SoundManagerScript::PlayClick(soundManager_Script);
  if (layoutEditor) layoutEditor->SetActive(true);
}

void ControlsMenu::FloatingStick_On() {
  ControlSettings::SetFloatingStick(true);
  ShowFaces();
}

void ControlsMenu::FloatingStick_Off() {
  ControlSettings::SetFloatingStick(false);
  ShowFaces();
}

void ControlsMenu::Vibration_On() {
  ControlSettings::SetVibration(true);
  ShowFaces();
}

void ControlsMenu::Vibration_Off() {
  ControlSettings::SetVibration(false);
  ShowFaces();
}

void ControlsMenu::ReduceShake_On() {
  ControlSettings::SetReduceShakeAndFlashes(true);
  ShowFaces();
}

void ControlsMenu::ReduceShake_Off() {
  ControlSettings::SetReduceShakeAndFlashes(false);
  ShowFaces();
}

void ControlsMenu::ShowFaces() {
  Faces(FloatingStickOn, FloatingStickOff, ControlSettings::FloatingStick());
  Faces(VibrationOn, VibrationOff, ControlSettings::Vibration());
  Faces(ReduceShakeOn, ReduceShakeOff, ControlSettings::ReduceShakeAndFlashes());
}

}  // namespace game
