/*
 * Builds the stage for the intro of a one-versus-one fight: a camera, two rows of hidden figures
 * and a pool of light under one group, and, when the scene has a UI, a cover, a card and a skip
 * button on its canvas. Nothing plays yet; the parts are stored in the Gameplayscript, which
 * switches the camera on later. That camera object is the shared signal: watcher components on the
 * group show or hide other parts along with it. So it has to be made and stored before anything
 * that watches or directs it.
 */
#include "game/content/VersusIntro.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ScreenFade.h"
#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterRoster.h"
#include "game/content/IntroCardScreen.h"
#include "game/content/IntroMoveAnimations.h"
#include "game/content/IntroShotData.h"
#include "game/content/MenuWidgets.h"
#include "game/presentation/HideWhileShown.h"
#include "game/presentation/IntroCamera.h"
#include "game/presentation/ShowWhileShown.h"

namespace game {

namespace {

// Framed from the first frame on as the shot list opens; its director takes
// it from there.
eng::SceneObject* AddCamera(eng::Scene& scene, eng::SceneObject& group,
                            const VersusData::Intro& intro, const IntroShotData& shots) {
  eng::SceneObject* o = scene.CreateObject(VersusIntro::kCamera, &group.transform());
  auto* camera = o->AddComponent<eng::Camera>();
  camera->backgroundColor = {0.02f, 0.02f, 0.04f, 1.0f};
  camera->depth = VersusIntro::kCameraDepth;
  auto* director = o->AddComponent<IntroCamera>();
  director->shots = shots;
  // Time 0 of the opponent's shot is the opening view, aimed at the spot where the figures stand.
  director->Aim(shots.opponent.At(0.0f), intro.figureAt);
  o->SetActive(false);  // the controller switches it on for the intro
  return o;
}

// Copies both rows into the camera's director, true marking an opponent and false one of the
// player's fighters. The arrays are read once, so this must run after both are filled; a figure
// added later would not reach the director.
void Direct(const Gameplayscript& control) {
  auto* director = control.cutsceneCamera->GetComponent<IntroCamera>();
  for (const auto& figure : control.cutsceneEnemyArray) director->figures.push_back({figure, true});
  for (const auto& figure : control.cutscenePlayerArray) {
    director->figures.push_back({figure, false});
  }
}

// The pool of light each figure stands in on the stage, lit while the intro
// camera has the screen.
void AddSpot(eng::Scene& scene, eng::SceneObject& group, const Gameplayscript& control,
             const VersusData::Intro& intro, const IntroShotData& shots) {
  eng::SceneObject* spot = scene.CreateObject("IntroSpot", &group.transform());
  // Slightly above the height the figures stand at: with figureAt.y at -0.4 the pool sits at
  // -0.394.
  spot->transform().SetPosition(intro.figureAt + glm::vec3(0.0f, 0.006f, 0.0f));
  auto* pool = spot->AddComponent<eng::MeshRenderer>();
  pool->mesh = eng::Mesh::Cylinder(shots.spotRadius, 0.01f, 32);
  // A black base leaves the emissive value to give the pool its colour, rather than the scene's
  // lights.
  pool->material.color = {0.0f, 0.0f, 0.0f, 1.0f};
  pool->material.emissive = shots.spotColour;
  pool->material.fog = false;
  spot->SetActive(false);
  // The watcher sits on the group because the spot starts inactive and could not switch itself on.
  auto* shows = group.AddComponent<ShowWhileShown>();
  shows->watched = control.cutsceneCamera;
  shows->shown = spot;
}

// Hidden until its turn; it turns to face the intro camera.
std::vector<eng::Ref<eng::SceneObject>> AddFigures(
    eng::Scene& scene, eng::SceneObject& group, const std::string& name,
    const std::vector<FighterLook>& looks, const VersusData::Intro& intro,
    const std::shared_ptr<const eng::AnimatorController>& controller) {
  // Only the horizontal direction counts, or the figures would lean back towards a higher camera.
  // With the default places (0, 1.3, 5.75) becomes (0, 0, 5.75). Camera and figures must differ in
  // X or Z, else no direction is left.
  glm::vec3 toCamera = intro.cameraAt - intro.figureAt;
  toCamera.y = 0.0f;
  std::vector<eng::Ref<eng::SceneObject>> figures;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    eng::SceneObject* figure = scene.CreateObject(name + std::to_string(i + 1), &group.transform());
    // The whole row shares this one place, so two figures shown together would stand inside each
    // other.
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
  // Anchored to the canvas's opposite corners, so the cover follows the screen's size.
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
  // Placed on the canvas and not in the HUD: the HUD is hidden while the intro camera is on and
  // would take the button with it.
  eng::SceneObject* skip = MenuWidgets::Button(VersusIntro::kSkipButton, canvas, "SKIP >>",
                                               {1, 0}, {-170, 100}, {260, 110}, MenuWidgets::kHot);
  MenuWidgets::Bind(*skip, control, "SkipIntro");
  skip->SetActive(false);
  auto* shows = group.AddComponent<ShowWhileShown>();
  shows->watched = control.cutsceneCamera;
  shows->shown = skip;
}

// Adds one watcher per hidden object, so it can be called repeatedly on the same group. The camera
// is read from the control at the call and must be stored there by then.
void HideWhileIntro(eng::SceneObject& group, const Gameplayscript& control,
                    const eng::Ref<eng::SceneObject>& what) {
  auto* hides = group.AddComponent<HideWhileShown>();
  hides->watched = control.cutsceneCamera;
  hides->hidden = what;
}

// Keeps the roster's order, so figure i in the finished row wears the look of roster opponent i.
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
  // Loaded once, so the camera's shots and the light pool work from the same data.
  const IntroShotData shots = IntroShotData::Load();
  control.cutsceneCamera = AddCamera(scene, *group, data.intro, shots);
  // One controller serves the figures of both rows; each has its own Animator pointing at it.
  const auto moves = IntroMoveAnimations::Build(data);
  const FighterRoster& roster = FighterRoster::Shipped();
  control.cutsceneEnemyArray =
      AddFigures(scene, *group, "OpponentFigure", OpponentLooks(roster), data.intro, moves);
  control.cutscenePlayerArray =
      AddFigures(scene, *group, "FighterFigure", FighterLooks(roster), data.intro, moves);
  Direct(control);
  AddSpot(scene, *group, control, data.intro, shots);
  // The canvas is reached as the HUD's parent. Without a HUD, or with one that has no parent, the
  // stage is still built but gets no cover, card or skip button.
  if (control.ui && control.ui->transform().parent()) {
    eng::SceneObject& canvas = *control.ui->transform().parent()->gameObject();
    control.fader = AddCover(scene, canvas);
    IntroCardScreen::Build(scene, control, canvas);
    // Added after the cover and the card, so that neither lies over the button.
    AddSkip(canvas, *group, control);
  }
  // The fight's controls would act on a ring the intro camera does not show;
  // the HUD goes from the first frame on, before the routine's own step hides it.
  HideWhileIntro(*group, control, control.UserCanvas);
  HideWhileIntro(*group, control, control.ui);
}

}  // namespace game
