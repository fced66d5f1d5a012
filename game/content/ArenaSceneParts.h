#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioItem.h"
#include "game/content/SoundBankData.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace game {

class AudioPlayer;

// What every fight in the arena is built from: the named sound effects, the
// camera rig with its shake and slow motion, and the UI root with the
// player's bar, the "GameOver" screen, the touch controls and the fader.
class ArenaSceneParts {
 public:
  struct Ui {
    eng::SceneObject* canvas = nullptr;
    eng::SceneObject* hud = nullptr;
    UIManager* manager = nullptr;
    UIFader* fader = nullptr;
  };

  static void AddSoundBank(eng::Scene& scene);
  // The named effects of data/sound-bank.json onto a sound-effect player.
  static void FillSoundBank(AudioPlayer& player);
  // One entry of the bank with its clips.
  static AudioItem BankItem(const SoundBankData::Entry& entry);
  static void AddCamera(eng::Scene& scene);
  // The rig that follows the player, with its camera under it, onto `rig`.
  static void BuildCameraRig(eng::Scene& scene, eng::SceneObject& rig);
  // Call FinishUi once every screen of the scene is added.
  static Ui AddUi(eng::Scene& scene);
  static void FinishUi(const Ui& ui);

  static eng::SceneObject* UiObject(eng::Scene& scene, const char* name, eng::Transform* parent,
                                    glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                                    glm::vec2 size);
  static eng::Text* Label(eng::Scene& scene, const char* name, eng::Transform* parent,
                          const char* text, int size, glm::vec2 position);
};

}  // namespace game
