/*
 * Deactivates the career-only dialogs and captions through the match script's references, passing
 * over whatever is not set or not found.
 */
#include "game/content/CareerOnlyScreens.h"

namespace game {

namespace {

constexpr const char* kCaptions[] = {"TimerText", "WaitingLabel"};

void HideObject(const eng::Ref<eng::SceneObject>& object) {
  if (object) object->SetActive(false);
}

}  // namespace

void CareerOnlyScreens::Hide(Gameplayscript& control) {
  HideObject(control.objective_UI);
  HideObject(control.timeDialogue);
  HideObject(control.remainigPlayersDialogue);
  // The captions are found by name under ui, so without it there is nowhere to look.
  if (!control.ui) return;
  for (const char* caption : kCaptions) {
    if (eng::Transform* t = control.ui->transform().Find(caption))
      t->gameObject()->SetActive(false);
  }
}

}  // namespace game
