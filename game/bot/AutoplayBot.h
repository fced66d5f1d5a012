#pragma once

#include <cstdint>
#include <random>

#include "game/bot/BotFighter.h"
#include "game/bot/BotFingers.h"
#include "game/bot/BotRoute.h"

namespace eng {
class GameHost;
}

namespace game {

struct BotView;

// A player made of code: each frame it looks at the screen, then taps the
// menu button its route wants or fights with the on-screen controls. Its
// choices come from its own seeded source, so a run replays exactly.
class AutoplayBot {
 public:
  explicit AutoplayBot(std::uint64_t seed)
      : random_(static_cast<std::mt19937::result_type>(seed)) {}

  void Reseed(std::uint64_t seed) { random_.seed(static_cast<std::mt19937::result_type>(seed)); }
  void Tick(eng::GameHost& host);
  void LetGo(eng::GameHost& host);
  BotRoute& route() { return route_; }
  // Off: hands off the fight's controls (a player who lets the opponents win),
  // menus still followed.
  void SetFighting(bool on) { fights_ = on; }

 private:
  void NoteResult(const BotView& view);

  std::mt19937 random_;
  BotFingers fingers_;
  BotRoute route_;
  BotFighter fighter_;
  bool fights_ = true;
  bool fighting_ = false;
  bool resultShown_ = false;
};

}  // namespace game
