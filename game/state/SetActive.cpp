/*
 * Passes the switch on only when the reference holds an object.
 */
#include "game/state/SetActive.h"

namespace game {

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game
