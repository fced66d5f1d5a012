/*
 * Spawns a dust effect for each collision callback and parents it to the bag.
 */
#include "game/match/PunchingBagScript.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"

namespace game {

void PunchingBagScript::OnCollisionEnter(const eng::Collision&) {
  ThrowUpDust();
}

void PunchingBagScript::OnCollisionStay(const eng::Collision&) {
  ThrowUpDust();
}

void PunchingBagScript::ThrowUpDust() {
  const eng::SceneTemplate* dust = eng::Resources::LoadTemplate(kDustResource);
  if (!dust) {
    // Warns only once, since a lasting contact would repeat the message on each physics step.
    if (!reportedNoDust_) {
      reportedNoDust_ = true;
      eng::Log::Warning(fmt::format("{}: no resource named {}; the bag raises no dust",
                                    gameObject()->name, kDustResource));
    }
    return;
  }
  // The offset is subtracted: a bag at y 3 gets its dust at y 0.79.
  eng::SceneObject* effect =
      eng::Instantiate(dust, transform().position() - offset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (effect) effect->transform().SetParent(&transform(), true);
}

}  // namespace game
