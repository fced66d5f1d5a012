#pragma once

namespace game {

// "PropsArena": the ring with a stand-in player, three opponents spread in
// depth around it (the nearest one swinging), weapons on the floor, a crate
// and a medkit. A look at the opponents and the props as they will fight.
class PropsArenaScene {
 public:
  static constexpr const char* kName = "PropsArena";
  static void Register();
};

}  // namespace game
