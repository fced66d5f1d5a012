/*
 * Puts the practice group with its bag into the scene, hands both to the Gameplayscript, adds the
 * warm-up indicator and hides the career-only screens. The bag comes from its template by name, so
 * PracticeBag::Register has to run before Build.
 */
#include "game/content/PracticeCorner.h"

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/content/CareerOnlyScreens.h"
#include "game/content/MenuWidgets.h"
#include "game/content/PracticeBag.h"
#include "game/content/VersusData.h"
#include "game/match/RectRotationScript.h"

namespace game {

namespace {

// Top middle, where the career shows its countdown.
void AddFillIndicator(Gameplayscript& control) {
  // Without a UI there is nowhere to put the indicator; the bag and its group are built all the
  // same.
  if (!control.ui) return;
  eng::SceneObject* frame =
      MenuWidgets::Object("WarmUp", *control.ui, {0.5f, 1}, {0, -60}, {300, 64});
  MenuWidgets::Fill(*frame, {0.05f, 0.05f, 0.08f, 0.85f}, false);
  eng::SceneObject* fill = MenuWidgets::Stretch(PracticeCorner::kFill, *frame);
  auto* picture = MenuWidgets::Fill(*fill, MenuWidgets::kAccent, false);
  picture->type = eng::Image::Type::Filled;
  fill->AddComponent<RectRotationScript>();
  MenuWidgets::Label("WarmUpLabel", *frame, "WARM UP", 32, {0.5f, 0.5f}, {0, 0}, {300, 64});
}

}  // namespace

void PracticeCorner::Build(eng::Scene& scene, Gameplayscript& control) {
  const VersusData data = VersusData::Load();
  eng::SceneObject* group = scene.CreateObject(kGroup);
  // glm::quat takes w first, so this is the identity and the bag hangs unturned, its chain
  // straight up.
  eng::SceneObject* bag =
      eng::Instantiate(eng::Resources::LoadTemplate(PracticeBag::kName), data.practice.bagAt,
                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &group->transform());
  control.boxingBag = bag;
  group->SetActive(false);  // the controller shows it in practice
  control.practiceModeObject = group;
  AddFillIndicator(control);
  CareerOnlyScreens::Hide(control);
}

}  // namespace game
