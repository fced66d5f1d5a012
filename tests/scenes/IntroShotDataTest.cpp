/*
 * Checks the timed camera shots of the intro, both as shipped data and as code. One test loads the
 * shipped file and holds its shot times against the constants and moves the match itself uses, so
 * a change to either side alone shows up here. The next builds shots by hand to check the frame
 * worked out inside a shot and the choice of shot at a given time. The last feeds broken JSON to
 * the parser and expects an exact message, with the output untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/IntroShotData.h"
#include "game/match/CutsceneMove.h"
#include "game/match/Gameplayscript.h"

namespace scenetest {
namespace intro_shots {
namespace {

using game::CutsceneMove;
using game::IntroShotData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// The shots of a turn run back to back from the figure's showing to its
// going: the 5 s it stands, its 3 s move and the time it stands on after.
TEST(IntroShotData, ShippedShotsCoverEachFiguresTimeOnTheStageExactly) {
  // Set up before the load, so that whatever the load logs is caught and fails the test.
  eng::LogCapture log;
  const IntroShotData d = IntroShotData::Load(kData / IntroShotData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  struct Turn {
    const IntroShotData::Turn& turn;
    const CutsceneMove* move;
  };
  for (const Turn& t : {Turn{d.opponent, CutsceneMove::ForOpponent(1)},
                        Turn{d.fighter, CutsceneMove::ForFighter(1)}}) {
    // An assert, not an expect: front() and back() below are undefined on an empty list.
    ASSERT_GE(t.turn.shots.size(), 3u) << "moves and cuts, not one shot";
    EXPECT_FLOAT_EQ(t.turn.shots.front().at, 0.0f);
    const float onStage = game::Gameplayscript::kIntroDelay + t.move->hold + t.move->after;
    EXPECT_FLOAT_EQ(t.turn.shots.back().until, onStage);
    // The start time is compared exactly, so a close-up that begins even slightly off the delay
    // does not count.
    const bool cutAtTheMove =
        std::any_of(t.turn.shots.begin(), t.turn.shots.end(), [](const auto& s) {
          return s.at == game::Gameplayscript::kIntroDelay && s.kind == IntroShotData::Kind::Closeup;
        });
    EXPECT_TRUE(cutAtTheMove) << "a close-up from the moment the move starts";
    for (const auto& cheer : t.turn.cheers) EXPECT_LT(cheer.at, onStage);
  }
}

TEST(IntroShotData, AShotGlidesOrSwingsFromItsStartToItsEndAndTheLastOneHolds) {
  IntroShotData::Shot orbit;
  orbit.kind = IntroShotData::Kind::Orbit;
  orbit.at = 2.0f;
  orbit.until = 4.0f;
  orbit.from = {{3.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 30.0f};
  orbit.to = {{0.0f, 1.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, 40.0f};
  const IntroShotData::Frame middle = IntroShotData::Between(orbit, 3.0f);
  // Halfway round the quarter turn the eye is near (2.12, 1, 2.12), still 3 from the look point; a
  // straight path would pass (1.5, 1, 1.5), only 2.12 away.
  EXPECT_NEAR(glm::distance(middle.eye, middle.look), 3.0f, 1e-4f) << "round the look point";
  EXPECT_NEAR(middle.eye.x, middle.eye.z, 1e-4f);
  EXPECT_FLOAT_EQ(middle.fov, 35.0f);
  IntroShotData::Shot dolly = orbit;
  dolly.kind = IntroShotData::Kind::Dolly;
  EXPECT_NEAR(IntroShotData::Between(dolly, 3.0f).eye.x, 1.5f, 1e-4f) << "a straight line";

  IntroShotData::Turn turn;
  // Moved to 0 to 2 so that it ends just where the orbit begins.
  dolly.at = 0.0f;
  dolly.until = 2.0f;
  turn.shots = {dolly, orbit};
  EXPECT_EQ(turn.At(0.0f).eye, dolly.from.eye);
  // Both shots touch 2.0, but the dolly ends at (0, 1, 3) and the orbit starts at (3, 1, 0), so
  // the result tells which one was picked.
  EXPECT_LT(glm::distance(turn.At(2.0f).eye, orbit.from.eye), 1e-4f)
      << "a cut: the next shot starts where it stands";
  EXPECT_LT(glm::distance(turn.At(9.0f).eye, orbit.to.eye), 1e-4f) << "held once the list is done";
}

TEST(IntroShotData, BadDocumentsSayWhatIsWrong) {
  const json shot = {{"kind", "dolly"}, {"at", 0}, {"until", 5}};
  const json fine = {{"shots", {shot}}};
  struct Bad {
    json doc;
    std::string problem;
  };
  // The expected text gives the path to the fault, with shots counted from 1.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"fighter", fine}}, "opponent: missing"},
      {{{"opponent", fine}, {"fighter", {{"shots", json::array()}}}}, "fighter: shots: expected a list"},
      {{{"opponent", {{"shots", {{{"kind", "zoom"}, {"until", 5}}}}}}, {"fighter", fine}},
       "opponent: shot 1: kind: expected static, dolly, crane, closeup or orbit"},
      {{{"opponent", {{"shots", {shot, {{"kind", "crane"}, {"at", 6}, {"until", 9}}}}}},
        {"fighter", fine}},
       "opponent: shot 2: at: expected 5 (where the shot before ends)"},
      {{{"opponent", {{"shots", {{{"kind", "crane"}, {"at", 0}, {"until", 0}}}}}},
        {"fighter", fine}},
       "opponent: shot 1: until: expected after at"},
      {{{"opponent", {{"shots", {{{"kind", "crane"}, {"until", 3}, {"from", {{"fov", 170}}}}}}}},
        {"fighter", fine}},
       "opponent: shot 1: from: fov: expected a number from 10 to 90"},
      {{{"opponent", fine}, {"fighter", fine}, {"spot", {{"radius", 0}}}},
       "spot: radius: expected a number from 0.1 to 3"},
  };
  for (const Bad& c : cases) {
    IntroShotData out;
    // A marker outside the accepted 0.1 to 3, so it cannot be mistaken for a parsed radius.
    out.spotRadius = 7.0f;
    EXPECT_EQ(IntroShotData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_EQ(out.spotRadius, 7.0f) << "left as it was";
  }
}

}  // namespace
}  // namespace intro_shots
}  // namespace scenetest
