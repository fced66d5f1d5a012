#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioItem.h"

namespace game {

// Plays named effects, plainly on its own source or at a point of the world
// on a short-lived source, and the level's music on an object named "Music".
// The newest player is the one GlobalAudioPlayer uses.
class AudioPlayer : public eng::Component {
 public:
  std::vector<AudioItem> AudioList;
  eng::Ref<eng::AudioSource> source;
  float musicVolume = 1.0f;
  float sfxVolume = 1.0f;

  void Awake() override;

  void playSFX(const std::string& name);
  void playSFXAtPosition(const std::string& name, glm::vec3 worldPosition,
                         eng::SceneObject* parent);
  void playSFXAtPosition(const std::string& name, glm::vec3 worldPosition);
  void playMusic(const std::string& name);

 private:
  // A clip drawn uniformly from the entry; null (logged) when it holds none.
  std::shared_ptr<const eng::AudioClip> PickClip(const AudioItem& item);
  void SpawnPositioned(const AudioItem& item, std::shared_ptr<const eng::AudioClip> clip,
                       glm::vec3 worldPosition, eng::SceneObject* parent);
  bool reportedNoSource_ = false;
  // Apart from the game's stream, so that adding a sound or a clip to the
  // bank leaves every fight's draws (and seeded runs) as they were.
  static constexpr std::uint64_t kClipChoiceSeed = 0x50f7c11b5ULL;
  eng::RandomStream clipChoices_{kClipChoiceSeed};
};

}  // namespace game
