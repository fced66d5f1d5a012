#pragma once

#include "engine/core/Scene.h"
#include "game/content/WaveData.h"

namespace game {

// The scene "Game": the career level of levelNo in the arena. The player
// enters at a spawn point as the fighter of carNo; the first wave enters from
// the ramp side of the ring one by one with the bell; later ones wait behind
// an area at either end of the mat. The HUD shows the countdown to the
// next entrance, the opponents still waiting and the last opponent touched,
// with its name. Pickups and a crate lie in the ring; kill boxes wait under
// the floor's edges, and a player who falls in is offered a way back in
// (career) or loses (one-versus-one). The match controller on "GamePlayScript" opens with the
// level's objective, pauses, and ends on the level-complete or level-failed
// screen.
class WaveArenaScene {
 public:
  static constexpr const char* kName = "Game";
  static constexpr float kPlayerStartX = 1.2f;

  static void Register();
  // The same fight with other waves, for runs that tune or stress it.
  static void Build(eng::Scene& scene, const WaveData& waves);
};

}  // namespace game
