#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/content/EntranceData.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/presentation/EntranceWalk.h"
#include "game/presentation/LivingCrowd.h"

namespace game {

// Stages the career opponents' entrances around what the wave sequencer
// does, never changing it: the next first-wave opponent's stand-in steps
// out on the stage so that it reaches the ropes `lead` seconds before the
// sequencer calls it in (hurrying when the call is near), and a later wave's
// stand-ins walk out in single file behind the last of the wave before it,
// to wait at the ropes until the player opens their area (a player who opens
// it sooner finds them called in from the ropes all the same).
// The crowd gets up as each one steps out. The opponent brought in first, at
// the start, is at the ropes already and has no walk.
class RampEntrances : public eng::Component {
 public:
  struct Entrant {
    eng::Ref<eng::SceneObject> unit;
    eng::Ref<EntranceWalk> walk;
    int wave = 0;
    bool out = false;      // its walk has begun
    bool entered = false;  // switched on by the sequencer: in the ring
    double stepOutAt = -1.0;
    double callAt = -1.0;  // when the sequencer calls it in, once it has said
    float pace = 0.0f;
  };
  std::vector<Entrant> entrants;
  EntranceData data;
  eng::Ref<LivingCrowd> crowd;  // found in the scene on the first frame when not set

  // Listens to the sequencer from now on: its first word comes on its first frame.
  void Follow(EnemyWaveSystem& sequencer);
  void Start() override;
  void Update() override;

  // The sequencer's word: `next` comes in `inSeconds`.
  void ArrivalDue(eng::SceneObject* next, float inSeconds);

  // The stand-in out on its walk whose call is nearest, and the seconds to
  // it: what the picture turns to before the call. False when none is due.
  bool NextCall(glm::vec3& standIn, float& secondsLeft) const;

 private:
  void NoteEntries();
  void SendOutWaves();
  void StepOut(Entrant& e);
  bool WaveOut(int wave) const;
  std::vector<bool> sent_;  // by wave: its walk has been planned
};

}  // namespace game
