/*
 * Plays the intro of a one-versus-one match step by step and checks its timetable. The test sets
 * the opponent and fighter numbers, loads the match, and after each physics step notes in Span
 * objects which moves, HUD, camera and ring opponent it sees. When the bell is a second past, the
 * spans are compared with the times of the case. A separate small test covers the lookup of moves
 * by number.
 */
#include "game/match/CutsceneMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/match/ControllerFixture.h"
#include "game/state/GameConstants.h"

namespace {

using game::GameConstants;

// When something was first and last seen during the intro, in seconds from its start.
struct Span {
  // Just the first and the last sighting are kept, so a gap between them goes unnoticed.
  std::optional<double> from, to;
  void See(bool seen, double t) {
    if (!seen) return;
    if (!from) from = t;
    to = t;
  }
};

struct IntroCase {
  const char* label;
  int opponent, fighter;
  const char* opponentMove;  // "" for a number without a figure
  double opponentMoveAt;
  const char* fighterMove;
  // The times of a case are seconds from the end of the frame that set the match up.
  double fighterMoveAt;
  double bellAt;
};

class CutsceneTest : public game_testing::ControllerFixture,
                     public testing::WithParamInterface<IntroCase> {
 protected:
  // One and a half physics steps: a change is seen only at the next sample, up to 0.02 seconds
  // late.
  static constexpr double kSlack = 0.03;

  static bool Bool(const eng::Ref<eng::SceneObject>& figure, const char* move) {
    // An empty move name answers false before the figure is touched, so a case without a move
    // needs no figure.
    return *move && figure->GetComponent<eng::Animator>()->GetBool(move);
  }
  int bellsBefore(double t) {
    int n = 0;
    for (const auto& e : traceOf("RingBell")) n += e.time < t ? 1 : 0;
    return n;
  }
  void ExpectSpan(const Span& span, double from, double to, const char* what) {
    SCOPED_TRACE(what);
    // Guards the dereferences below: a span that saw nothing ends this helper with a failure.
    ASSERT_TRUE(span.from && span.to);
    EXPECT_NEAR(*span.from, from, kSlack);
    EXPECT_NEAR(*span.to, to, kSlack);
  }
};

TEST_P(CutsceneTest, MovesTheFiguresInTurnThenRingsTheBell) {
  const IntroCase& c = GetParam();
  // Both numbers are needed before the load, since the first frame already sets up the intro from
  // them.
  GameConstants::onevsoneobject = c.opponent;
  GameConstants::carNo = c.fighter;
  LoadMatch(1);
  const double t0 = eng::Time::time;  // the set-up ran in that first frame
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_TRUE(shown(control->cutsceneCamera));
  // Opponent number 4 has no entry in the row, so opponent() must not be called for it.
  eng::SceneObject* ring = c.opponent <= kOpponents ? opponent() : nullptr;
  const auto& enemies = control->cutsceneEnemyArray;
  const auto& fighters = control->cutscenePlayerArray;
  eng::Ref<eng::SceneObject> enemyFigure = ring ? enemies[c.opponent - 1] : nullptr;
  eng::Ref<eng::SceneObject> fighterFigure = fighters[c.fighter - 1];
  Span opponentMove, fighterMove, otherMoves, ringEmpty, hudHidden, cameraOn;
  float darkest = 0.0f;
  // Runs a second past the bell, so that a HUD or camera state that lasts too long shows up as a
  // late end.
  while (eng::Time::time < t0 + c.bellAt + 1.0) {
    Step(1, kPhysicsStep);
    const double t = eng::Time::time - t0;
    if (enemyFigure) opponentMove.See(Bool(enemyFigure, c.opponentMove), t);
    fighterMove.See(Bool(fighterFigure, c.fighterMove), t);
    int others = 0;
    for (const auto* row : {&enemies, &fighters}) {
      for (const auto& figure : *row) {
        for (const char* move : {"HandMove", "VictoryMove", "JumpRotation", "Moves", "MMA_KICK"}) {
          // The chosen opponent and the chosen fighter may each make their one move. Any other
          // flag on any figure counts as an error.
          const bool expected = (figure == enemyFigure && std::string(move) == c.opponentMove) ||
                                (figure == fighterFigure && std::string(move) == c.fighterMove);
          others += !expected && Bool(figure, move) ? 1 : 0;
        }
      }
    }
    otherMoves.See(others > 0, t);
    if (ring) ringEmpty.See(!ring->activeSelf(), t);
    hudHidden.See(!shown(control->ui), t);
    cameraOn.See(shown(control->cutsceneCamera), t);
    darkest = std::max(darkest, control->fader->GetComponent<eng::Image>()->color.a);
  }
  if (*c.opponentMove) {
    ExpectSpan(opponentMove, c.opponentMoveAt, c.opponentMoveAt + 3.0, c.opponentMove);
  }
  if (*c.fighterMove)
    ExpectSpan(fighterMove, c.fighterMoveAt, c.fighterMoveAt + 3.0, c.fighterMove);
  EXPECT_FALSE(otherMoves.from) << "only the moves of the table";
  // The last sample with the opponent away is one step before the bell, for example 28.48 for a
  // bell at 28.5. The HUD and the camera switch on the same step.
  if (ring) ExpectSpan(ringEmpty, 0.5, c.bellAt - kPhysicsStep, "the real opponent is away");
  if (ring) {
    EXPECT_TRUE(ring->activeSelf());
  }
  ExpectSpan(hudHidden, 0.5, c.bellAt - kPhysicsStep, "the HUD");
  ExpectSpan(cameraOn, 0.0, c.bellAt - kPhysicsStep, "the intro camera");
  // No ring up to 0.03 seconds before the due time and exactly one by 0.03 seconds after it.
  EXPECT_EQ(bellsBefore(t0 + c.bellAt - kSlack), 0);
  EXPECT_EQ(bellsBefore(t0 + c.bellAt + kSlack), 1);
  EXPECT_GT(darkest, 0.95f) << "the fades went to black";
  EXPECT_EQ(control->fader->GetComponent<eng::Image>()->color, glm::vec4(0.0f));
  for (const auto* row : {&enemies, &fighters}) {
    for (const auto& figure : *row) EXPECT_FALSE(figure->activeSelf()) << figure->name;
  }
}

// The fighter's move comes 7 seconds before the bell with or without an opponent's part: 28.5 -
// 21.5 and 13.5 - 6.5. Leaving out the opponent brings everything after it 15 seconds forward, and
// leaving out the fighter brings the bell 11 seconds forward.
INSTANTIATE_TEST_SUITE_P(
    Intros, CutsceneTest,
    testing::Values(
        IntroCase{"Opponent2Fighter3", 2, 3, "VictoryMove", 5.5, "MMA_KICK", 21.5, 28.5},
        IntroCase{"Opponent1Fighter1", 1, 1, "HandMove", 5.5, "Moves", 21.5, 28.5},
        IntroCase{"Opponent3Fighter2", 3, 2, "JumpRotation", 5.5, "VictoryMove", 21.5, 28.5},
        // Numbers without a figure skip their part; the fades and the bell remain.
        IntroCase{"NoOpponentFigure", 4, 3, "", 0.0, "MMA_KICK", 6.5, 13.5},
        IntroCase{"NoFighterFigure", 2, 4, "VictoryMove", 5.5, "", 0.0, 17.5}),
    [](const auto& info) { return info.param.label; });

TEST(CutsceneMoveTest, NumbersOutsideOneToThreeHaveNoMove) {
  // The numbers just outside the range at both ends, and a negative one, must give null and not
  // read past a table.
  for (int n : {0, 4, -1}) {
    EXPECT_EQ(game::CutsceneMove::ForOpponent(n), nullptr) << n;
    EXPECT_EQ(game::CutsceneMove::ForFighter(n), nullptr) << n;
  }
}

}  // namespace
