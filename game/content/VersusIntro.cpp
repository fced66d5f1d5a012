#include "game/content/VersusIntro.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ScreenFade.h"
#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterRoster.h"
#include "game/content/IntroCardScreen.h"
#include "game/content/IntroMoveAnimations.h"
#include "game/content/MenuWidgets.h"
#include "game/presentation/HideWhileShown.h"
#include "game/presentation/ShowWhileShown.h"

namespace game {

namespace {

eng::SceneObject* AddCamera(eng::Scene& scene, eng::SceneObject& group,
                            const VersusData::Intro& intro) {
  eng::SceneObject* o = scene.CreateObject(VersusIntro::kCamera, &group.transform());
  o->transform().SetPosition(intro.cameraAt);
  o->transform().SetRotation(eng::Rotation::LookRotation(intro.cameraLookAt - intro.cameraAt));
  auto* camera = o->AddComponent<eng::Camera>();
  camera->fieldOfView = 38.0f;
  camera->backgroundColor = {0.02f, 0.02f, 0.04f, 1.0f};
  camera->depth = VersusIntro::kCameraDepth;
  o->SetActive(false);  // the controller switches it on for the intro
  return o;
}

// Hidden until its turn; it turns to face the intro camera.
std::vector<eng::Ref<eng::SceneObject>> AddFigures(
    eng::Scene& scene, eng::SceneObject& group, const std::string& name,
    const std::vector<FighterLook>& looks, const VersusData::Intro& intro,
    const std::shared_ptr<const eng::AnimatorController>& controller) {
  glm::vec3 toCamera = intro.cameraAt - intro.figureAt;
  toCamera.y = 0.0f;
  std::vector<eng::Ref<eng::SceneObject>> figures;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    eng::SceneObject* figure = scene.CreateObject(name + std::to_string(i + 1), &group.transform());
    figure->transform().SetPosition(intro.figureAt);
    figure->transform().SetRotation(eng::Rotation::LookRotation(toCamera));
    FighterFigure::Build(*figure, looks[i]);
    figure->AddComponent<eng::Animator>()->controller = controller;
    figure->SetActive(false);
    figures.emplace_back(figure);
  }
  return figures;
}

// Transparent until the intro fades through it; it never takes a pointer.
eng::SceneObject* AddCover(eng::Scene& scene, eng::SceneObject& canvas) {
  eng::SceneObject* o = scene.CreateObject(VersusIntro::kCover, &canvas.transform());
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->anchorMin = glm::vec2(0.0f);
  rect->anchorMax = glm::vec2(1.0f);
  auto* picture = o->AddComponent<eng::Image>();
  picture->color = glm::vec4(0.0f);
  picture->raycastTarget = false;
  o->AddComponent<eng::ScreenFade>();
  return o;
}

// Bottom right, where the fight's buttons will be: a thumb finds it at once.
void AddSkip(eng::SceneObject& canvas, eng::SceneObject& group, Gameplayscript& control) {
  eng::SceneObject* skip = MenuWidgets::Button(VersusIntro::kSkipButton, canvas, "SKIP >>",
                                               {1, 0}, {-170, 100}, {260, 110}, MenuWidgets::kHot);
  MenuWidgets::Bind(*skip, control, "SkipIntro");
  skip->SetActive(false);
  auto* shows = group.AddComponent<ShowWhileShown>();
  shows->watched = control.cutsceneCamera;
  shows->shown = skip;
}

void HideWhileIntro(eng::SceneObject& group, const Gameplayscript& control,
                    const eng::Ref<eng::SceneObject>& what) {
  auto* hides = group.AddComponent<HideWhileShown>();
  hides->watched = control.cutsceneCamera;
  hides->hidden = what;
}

std::vector<FighterLook> OpponentLooks(const FighterRoster& roster) {
  std::vector<FighterLook> looks;
  for (const FighterRoster::Opponent& o : roster.opponents) looks.push_back(o.look);
  return looks;
}

std::vector<FighterLook> FighterLooks(const FighterRoster& roster) {
  std::vector<FighterLook> looks;
  for (const FighterRoster::Fighter& f : roster.fighters) looks.push_back(f.look);
  return looks;
}

}  // namespace

void VersusIntro::Build(eng::Scene& scene, Gameplayscript& control, const VersusData& data) {
  eng::SceneObject* group = scene.CreateObject(kGroup);
  control.cutSceneObject = group;
  control.cutsceneCamera = AddCamera(scene, *group, data.intro);
  const auto moves = IntroMoveAnimations::Build(data);
  const FighterRoster& roster = FighterRoster::Shipped();
  control.cutsceneEnemyArray =
      AddFigures(scene, *group, "OpponentFigure", OpponentLooks(roster), data.intro, moves);
  control.cutscenePlayerArray =
      AddFigures(scene, *group, "FighterFigure", FighterLooks(roster), data.intro, moves);
  if (control.ui && control.ui->transform().parent()) {
    eng::SceneObject& canvas = *control.ui->transform().parent()->gameObject();
    control.fader = AddCover(scene, canvas);
    IntroCardScreen::Build(scene, control, canvas);
    AddSkip(canvas, *group, control);
  }
  // The fight's controls would act on a ring the intro camera does not show;
  // the HUD goes from the first frame on, before the routine's own step hides it.
  HideWhileIntro(*group, control, control.UserCanvas);
  HideWhileIntro(*group, control, control.ui);
}

}  // namespace game
