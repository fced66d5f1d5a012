#include "game/match/CutsceneMove.h"

#include <array>

namespace game {

namespace {

// Opponents linger after their move so the crowd can take them in.
constexpr std::array<CutsceneMove, 3> kOpponentMoves = {{
    {"HandMove", 3.0f, 7.0f},
    {"VictoryMove", 3.0f, 7.0f},
    {"JumpRotation", 3.0f, 7.0f},
}};

// The intro stages fighters 1 to 3 only; a fighter after them has no figure
// and skips its part of the intro, however many fighters the roster holds.
constexpr std::array<CutsceneMove, 3> kFighterMoves = {{
    {"Moves", 3.0f, 3.0f},
    {"VictoryMove", 3.0f, 3.0f},
    {"MMA_KICK", 3.0f, 3.0f},
}};

template <std::size_t N>
const CutsceneMove* Numbered(const std::array<CutsceneMove, N>& moves, int number) {
  if (number < 1 || number > static_cast<int>(N)) return nullptr;
  return &moves[static_cast<std::size_t>(number - 1)];
}

}  // namespace

const CutsceneMove* CutsceneMove::ForOpponent(int onevsoneobject) {
  return Numbered(kOpponentMoves, onevsoneobject);
}

const CutsceneMove* CutsceneMove::ForFighter(int carNo) {
  return Numbered(kFighterMoves, carNo);
}

}  // namespace game
