/*
 * Registers the match's shared objects as named templates, each a name paired with a function that
 * fills an empty root object. The builders attach components and children to the root they are
 * given and keep no state between calls, so each object built from a template stands on its own.
 */
#include "game/content/MatchResources.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/TimeToLive.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/SoundBankData.h"
#include "game/input/InputManager.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

const glm::vec4 kDustColour{0.72f, 0.66f, 0.56f, 0.8f};

// The fight's named effects and the level music.
void BuildAudioPlayer(eng::SceneObject& root) {
  root.AddComponent<eng::AudioSource>();
  auto* player = root.AddComponent<AudioPlayer>();
  ArenaSceneParts::FillSoundBank(*player);
  for (const SoundBankData::Entry& music : SoundBankData::Shipped().music) {
    // Music goes through the same conversion as a bank entry and joins the player's one list, so a
    // track is held there like any other named sound.
    player->AudioList.push_back(ArenaSceneParts::BankItem(music));
  }
}

void BuildUI(eng::SceneObject& root) {
  root.AddComponent<eng::RectTransform>();
  root.AddComponent<eng::Canvas>()->screenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  eng::SceneObject* faderObject = eng::CreateObject("UIFader", &root.transform());
  auto* rect = faderObject->AddComponent<eng::RectTransform>();
  // Anchors at opposite corners make the fader's rectangle follow the canvas's size, whatever the
  // screen's shape.
  rect->anchorMin = glm::vec2(0.0f);
  rect->anchorMax = glm::vec2(1.0f);
  auto* fader = faderObject->AddComponent<UIFader>();
  fader->img = faderObject->AddComponent<eng::Image>();
  // Black with zero alpha, on an inactive object: the fader hides nothing until it is switched on
  // and its alpha raised.
  fader->img->color = {0.0f, 0.0f, 0.0f, 0.0f};
  faderObject->SetActive(false);
  root.AddComponent<UIManager>()->UI_fader = fader;
}

// The arena's rig: follows the player, shakes and slows time.
void BuildGameCamera(eng::SceneObject& root) {
  ArenaSceneParts::BuildCameraRig(*root.scene(), root);
}

// A few flat puffs around the point of contact that clear themselves away.
void BuildDust(eng::SceneObject& root) {
  const glm::vec3 puffs[] = {{0.0f, 0.05f, 0.0f}, {0.18f, 0.1f, 0.06f}, {-0.16f, 0.08f, -0.05f}};
  for (const glm::vec3& p : puffs) {
    eng::SceneObject* puff = eng::CreateObject("Puff", &root.transform());
    puff->transform().SetLocalPosition(p);
    auto* renderer = puff->AddComponent<eng::MeshRenderer>();
    renderer->mesh = eng::Mesh::Sphere(0.12f, 8, 6);
    renderer->material.color = kDustColour;
  }
  // One timer on the root serves the three puffs, which are its children and so go when it goes.
  root.AddComponent<TimeToLive>()->LifeTime = MatchResources::kDustLifeTime;
}

// The builder is a plain function pointer, so a lambda passed here must capture nothing.
void AddTemplate(const char* name, void (*build)(eng::SceneObject&)) {
  eng::Resources::AddTemplate(eng::SceneTemplate{name, build});
}

}  // namespace

void MatchResources::Register() {
  AddTemplate(kAudioPlayer, BuildAudioPlayer);
  AddTemplate(kInputManager, [](eng::SceneObject& root) { root.AddComponent<InputManager>(); });
  AddTemplate(kUI, BuildUI);
  AddTemplate(kGameCamera, BuildGameCamera);
  AddTemplate(kDust, BuildDust);
}

}  // namespace game
