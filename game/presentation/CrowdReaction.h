#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class SceneObject;
}  // namespace eng

namespace game {

// The crowd around the ring: `murmur` loops all through the fight, and the
// crowd roars when a fighter goes down: each frame it looks at the fighters
// (tagged "Player" and "Enemy") and, when one newly lies knocked down or dead,
// plays `cheer` as a one-shot over the murmur, at most once per
// `minTimeBetweenCheers` game seconds. With the sound switched off in the
// settings both sources are switched off on the first frame, as the sound
// manager does with its own. It draws no random number, so the fight plays
// out the same with or without it.
class CrowdReaction : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> murmur;  // started here, on the first frame
  eng::Ref<eng::AudioSource> cheer;
  float volume = 1.0f;
  float minTimeBetweenCheers = 2.5f;

  void Start() override;
  void Update() override;

  // How many times the crowd has roared at a fall in this fight, sound on or
  // off: the fans rise and cheer at the same moments.
  int roars() const { return roars_; }

 private:
  // Keeps a lying fighter that counts; true when it was not lying last frame.
  bool NoteDown(eng::SceneObject& unit);
  void Cheer();

  std::vector<eng::Ref<eng::SceneObject>> down_;     // fighters seen lying this frame
  std::vector<eng::Ref<eng::SceneObject>> wasDown_;  // and last frame
  float lastCheer_ = -1e9f;
  int roars_ = 0;
};

}  // namespace game
