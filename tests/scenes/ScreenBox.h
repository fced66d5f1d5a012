#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"

namespace scenetest {

// A figure's body on screen, in window pixels (y down): every vertex of its
// skinned body in the pose it stands in, through the main camera. The floor
// marker, a held weapon and the like are not the fighter.
eng::Rect ScreenBox(const eng::SceneObject& figure);

}  // namespace scenetest
