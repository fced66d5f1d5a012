/*
 * Registers a builder that fills the opening scene with a camera, a listener, a title card and the
 * object that runs the splash. The card is only pictures and text; the SplashScreen component gets
 * the audio source and works from there.
 */
#include "game/content/SplashScene.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/content/MenuWidgets.h"
#include "game/frontend/SplashScreen.h"

namespace game {

namespace {

void AddCard(eng::Scene& scene) {
  eng::SceneObject* canvas = MenuWidgets::Canvas(scene, "SplashCanvas", 0);
  eng::SceneObject* card = MenuWidgets::Stretch("TitleCard", *canvas);
  // The same colour as the camera's background, so the card and whatever shows behind it look
  // alike; change the two together.
  MenuWidgets::Fill(*card, {0.03f, 0.03f, 0.06f, 1}, false);
  eng::SceneObject* band =
      MenuWidgets::Object("TitleBand", *card, {0.5f, 0.5f}, {0, 20}, {1400, 220});
  MenuWidgets::Fill(*band, {0.55f, 0.07f, 0.06f, 1}, false);
  // Half the band's height is 110 and half a rule's is 6, so centres at 116 lay the rules flush
  // along the band's outer edges.
  for (float y : {116.0f, -116.0f}) {
    eng::SceneObject* rule =
        MenuWidgets::Object("TitleRule", *band, {0.5f, 0.5f}, {0, y}, {1400, 12});
    MenuWidgets::Fill(*rule, MenuWidgets::kAccent, false);
  }
  MenuWidgets::Label("Title", *band, "TURNBUCKLE", 150, {0.5f, 0.5f}, {0, 8}, {1280, 190},
                     eng::TextAnchor::MiddleCenter, MenuWidgets::kText);
  MenuWidgets::Label("Tagline", *card, "RING WARS  -  TEN NIGHTS TO THE BELT", 34, {0.5f, 0.5f},
                     {0, -170}, {1200, 50}, eng::TextAnchor::MiddleCenter, MenuWidgets::kAccent);
}

}  // namespace

void SplashScene::Register() {
  eng::SceneManager::Register(kName, [](eng::Scene& scene) {
    eng::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<eng::Camera>()->backgroundColor = {0.03f, 0.03f, 0.06f, 1};
    camera->AddComponent<eng::AudioListener>();
    AddCard(scene);
    eng::SceneObject* splash = scene.CreateObject("Splash");
    auto* sound = splash->AddComponent<eng::AudioSource>();
    // The clip is set before SplashScreen is handed the source; nothing here starts it playing.
    sound->clip = eng::AudioClips::Get("RingBell");
    splash->AddComponent<SplashScreen>()->audioSource = sound;
  });
}

}  // namespace game
