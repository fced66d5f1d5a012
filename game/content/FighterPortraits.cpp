#include "game/content/FighterPortraits.h"

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FighterFigure.h"
#include "game/content/PortraitData.h"
#include "game/presentation/PortraitPicture.h"

namespace game {

namespace {

eng::RenderSystem* PictureRenderer() {
  eng::Engine* engine = eng::Engine::CurrentOrNull();
  eng::RenderSystem* renderer = engine ? engine->GetSystem<eng::RenderSystem>() : nullptr;
  return renderer && renderer->drawsPictures() ? renderer : nullptr;
}

// The figure at rest, turned a little from a lens at its head, on objects
// that stay switched off so the frame's own view never shows them.
std::shared_ptr<eng::Texture> Photograph(eng::RenderSystem& renderer, const FighterLook& look) {
  // The studio is switched off before the sitter and the lens are created under it, so neither is
  // ever active in the scene.
  const PortraitData& frame = PortraitData::Shipped();
  eng::Scene& scene = eng::Engine::Current().activeScene();
  eng::SceneObject* studio = scene.CreateObject("PortraitStudio");
  studio->SetActive(false);
  eng::SceneObject* figure = scene.CreateObject("PortraitSitter", &studio->transform());
  figure->transform().SetRotation(eng::Rotation::Euler(0, frame.turnDegrees, 0));
  FighterFigure::Build(*figure, look);
  auto* skeleton = figure->GetComponent<eng::Skeleton>();
  const eng::Transform* head = skeleton->joint(eng::Skeleton::kHead);
  // Without a head joint the lens aims at 0.87 of the height, about 1.57 for a 1.8 figure.
  const glm::vec3 at = head ? head->position() : glm::vec3(0, look.height * 0.87f, 0);
  eng::SceneObject* lens = scene.CreateObject("PortraitLens", &studio->transform());
  lens->transform().SetPosition(at + glm::vec3(0, frame.cameraRise, frame.distance));
  lens->transform().LookAt(at - glm::vec3(0, frame.aimBelowHead, 0));
  auto* camera = lens->AddComponent<eng::Camera>();
  camera->fieldOfView = frame.fieldOfView;
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 20.0f;

  // The request names its own camera and just the sitter's mesh, so other objects in the scene
  // stay out of the picture.
  eng::PictureRequest request;
  request.camera = camera;
  request.renderers = {figure->GetComponent<eng::MeshRenderer>()};
  request.size = {frame.size, frame.size};
  request.supersample = frame.supersample;
  request.lighting.lightDirection = frame.lightDirection;
  request.lighting.lightColor = frame.lightColour;
  request.lighting.ambientColor = frame.ambient;
  request.lighting.fog = false;
  std::shared_ptr<eng::Texture> picture = renderer.RenderPicture(request);
  // Destroyed after RenderPicture, because the request points at the camera and the mesh under the
  // studio.
  eng::Destroy(studio);
  return picture;
}

}  // namespace

std::optional<eng::Sprite> FighterPortraits::Of(const FighterLook& look) {
  eng::RenderSystem* renderer = PictureRenderer();
  if (!renderer) return StandIn();
  static std::map<std::string, eng::Sprite> made;
  // Starts at -1, a number no frame has, so the first picture is not held back.
  static int lastFrame = -1;
  const std::string key = FighterFigure::KeyOf(look);
  // Looked up before the frame limit, so a look already drawn is returned even in a frame that has
  // drawn another.
  if (auto it = made.find(key); it != made.end()) return it->second;
  // A picture costs a few milliseconds on a phone: one a frame keeps a row
  // of buttons from stalling the frame it opens in.
  if (lastFrame == eng::Time::frameCount) return std::nullopt;
  lastFrame = eng::Time::frameCount;
  std::shared_ptr<eng::Texture> picture = Photograph(*renderer, look);
  // A refused target is said once by the renderer; the stand-in then stays.
  eng::Sprite sprite = picture ? eng::Sprite{picture, {0, 0}, {1, 1}, "Portrait"} : StandIn();
  made.emplace(key, sprite);
  return sprite;
}

eng::Image* FighterPortraits::Show(eng::SceneObject& o, const FighterLook& look) {
  auto* image = o.AddComponent<eng::Image>();
  image->sprite = StandIn();
  image->raycastTarget = false;
  auto* picture = o.AddComponent<PortraitPicture>();
  picture->look = look;
  picture->image = image;
  return image;
}

void FighterPortraits::OnButton(eng::SceneObject& button, const FighterLook& look) {
  auto* plate = button.GetComponent<eng::RectTransform>();
  const glm::vec2 size = plate ? plate->sizeDelta : glm::vec2(220, 90);
  // On a 220 by 90 button the face is 82 wide, centred 45 from the left, so it spans 4 to 86.
  const float side = size.y - 8;
  eng::SceneObject* face = button.scene()->CreateObject(button.name + "Portrait", &button.transform());
  auto* rect = face->AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 0.5f};
  rect->anchoredPosition = {4 + side * 0.5f, 0};
  rect->sizeDelta = {side, side};
  Show(*face, look);
  // Child 0 must be the caption with a RectTransform. With the sizes above it moves right by 41
  // and narrows to 130, filling 86 to 216.
  auto* caption = button.transform().GetChild(0)->gameObject()->GetComponent<eng::RectTransform>();
  caption->anchoredPosition.x = side * 0.5f;
  caption->sizeDelta.x = size.x - side - 8;
}

const eng::Sprite& FighterPortraits::StandIn() {
  static const eng::Sprite sprite = [] {
    auto texture = std::make_shared<eng::Texture>();
    texture->width = texture->height = 1;
    texture->rgba = {0, 0, 0, 0};
    return eng::Sprite{texture, {0, 0}, {1, 1}, "PortraitStandIn"};
  }();
  return sprite;
}

}  // namespace game
