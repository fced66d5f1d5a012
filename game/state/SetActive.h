#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Switches an object the scene may not have wired: an empty reference is
// left alone, so a screen without that part carries on.
void SetActive(const eng::Ref<eng::SceneObject>& object, bool active);

}  // namespace game
