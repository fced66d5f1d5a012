/*
 * Feeds hall documents to HallData by its two ways in: Load takes a path and reports faults to the
 * log, while FromJson fills a hall given by the caller and returns the fault as text. Faulty
 * documents are checked for the exact wording and for an output left alone. Good ones are checked
 * for the values they set, and for the defaults of a freshly made HallData wherever a key is left
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "game/GameFixture.h"
#include "game/content/HallData.h"

namespace {

class HallDataTest : public game_testing::GameFixture {};

// The shipped hall is read without a fault and asks for a bounded crowd.
TEST_F(HallDataTest, TheShippedHallLoadsWithoutAFault) {
  const game::HallData hall =
      game::HallData::Load(eng::Resources::dataDirectory() / game::HallData::kFileName);
  // Load returns a usable hall even when reading fails, so only the log tells a good read from a
  // fall back to the defaults.
  EXPECT_FALSE(log.Contains("hall:"));
  EXPECT_FALSE(hall.mat.logo.empty());
  // The side seats are not part of this product, so the main rows alone must pass 100.
  EXPECT_GT(hall.crowd.rows * hall.crowd.seatsPerRow, 100.0f);
  EXPECT_FALSE(hall.lighting.spots.empty());
}

// A fault names its section and key; the whole file is refused, keeping the defaults.
TEST_F(HallDataTest, AFaultyFieldIsNamedAndTheDefaultsKept) {
  // The whole message is compared, so the wording and the limits in it are part of the contract.
  // Spots are counted from 1 in messages: the bad range in the second spot is reported as "spots
  // 2". In the crowd row with four counts, each count is within its own limit and 8 x 40 = 320 is
  // still below 400; it is the side seats, at least 6 x 20 = 120 more, that take the sum over.
  const struct {
    const char* doc;
    const char* said;
  } cases[] = {
      {R"([])", "expected an object"},
      {R"({"mat": 3})", "mat: expected an object"},
      {R"({"mat": {"colour": [1, 0.5]}})",
       "mat: colour: expected a colour [r, g, b], each from 0 to 1"},
      {R"({"mat": {"logoColour": [1, 2, 0]}})",
       "mat: logoColour: expected a colour [r, g, b], each from 0 to 1"},
      {R"({"apron": {"name": 7}})", "apron: name: expected a text of at most 24 letters"},
      {R"({"rigs": {"lampsPerTruss": 2.5}})",
       "rigs: lampsPerTruss: expected a whole number from 0 to 12"},
      {R"({"rigs": {"height": "high"}})", "rigs: height: expected a number from 2 to 10"},
      {R"({"steps": {"corners": [[1, 1, 1]]}})",
       "steps: corners: expected a list of 0 to 64 pairs [a, b], each from -1 to 1"},
      {R"({"crowd": {"shirts": []}})",
       "crowd: shirts: expected a list of 1 to 64 colours [r, g, b], each from 0 to 1"},
      {R"({"crowd": {"skins": [[0.5, 0.4, 0.3], "tan"]}})",
       "crowd: skins: expected a list of 1 to 64 colours [r, g, b], each from 0 to 1"},
      {R"({"crowd": {"builds": []}})",
       "crowd: builds: expected a list of 1 to 64 pairs [a, b], each from 0.5 to 1.6"},
      {R"({"crowd": {"rows": 8, "seatsPerRow": 40, "sideRows": 6, "sideSeats": 20}})",
       "crowd: rows, seatsPerRow, sideRows and sideSeats: more than 400 fans"},
      {R"({"crowd": {"rows": 9223372036854775807}})",
       "crowd: rows: expected a whole number from 0 to 8"},
      {R"({"mat": {"colour": [0, 0, 0]}, "crowd": {"swayHz": -1}})",
       "crowd: swayHz: expected a number from 0 to 3"},
      {R"({"lighting": {"shoulder": 1.5}})", "lighting: shoulder: expected a number from 0.3 to 1"},
      {R"({"lighting": {"keyDirection": [0, 0, 0]}})",
       "lighting: keyDirection: expected a direction, not [0, 0, 0]"},
      {R"({"lighting": {"spots": {}}})", "lighting: spots: expected a list of at most 4 objects"},
      {R"({"lighting": {"spots": [{}, {}, {}, {}, {}]}})",
       "lighting: spots: expected a list of at most 4 objects"},
      {R"({"lighting": {"spots": [{"aim": [0, 0, 0]}, {"range": "far"}]}})",
       "lighting: spots 2: range: expected a number from 0.5 to 40"},
      {R"({"lighting": {"spots": [7]}})", "lighting: spots 1: expected an object"},
      {R"({"lighting": {"spots": [{"position": [0, 4, 0], "aim": [0, 4, 0]}]}})",
       "lighting: spots 1: aim: expected a point away from its position"},
      {R"({"lighting": {"spots": [{"innerDegrees": 40, "outerDegrees": 30}]}})",
       "lighting: spots 1: innerDegrees: expected at most outerDegrees"},
      {R"({"lighting": {"fogStart": 20, "fogEnd": 10}})",
       "lighting: fogEnd: expected more than fogStart"},
  };
  for (const auto& c : cases) {
    game::HallData out;
    // A marker that no document in the table sets. Finding it again shows that out was neither
    // reset to defaults nor replaced by a half-read hall, even in the swayHz row, where the mat
    // block before the fault is good.
    out.mat.logo = "UNTOUCHED";
    EXPECT_EQ(game::HallData::FromJson(nlohmann::json::parse(c.doc), out), c.said) << c.doc;
    EXPECT_EQ(out.mat.logo, "UNTOUCHED") << c.doc;
  }
}

// What the file sets is read; what it leaves out keeps its default.
TEST_F(HallDataTest, TheFieldsItSetsAreReadAndTheRestKeepTheirDefaults) {
  game::HallData out;
  // Asserted rather than expected, because after a refusal the values checked below would only be
  // defaults.
  ASSERT_EQ(game::HallData::FromJson(nlohmann::json::parse(R"({
      "mat": {"logo": "RING", "logoColour": [0.1, 0.2, 0.3]},
      "crowd": {"rows": 2, "shirts": [[1, 0, 0], [0, 1, 0]], "builds": [[1.2, 0.9]]}})"),
                                     out),
            "");
  EXPECT_EQ(out.mat.logo, "RING");
  EXPECT_FLOAT_EQ(out.mat.logoColour.z, 0.3f);
  EXPECT_EQ(out.crowd.rows, 2.0f);
  // A list in the document stands in for the default list and is not added to it, so two shirts
  // given means two shirts held.
  EXPECT_EQ(out.crowd.shirts.size(), 2u);
  EXPECT_FLOAT_EQ(out.crowd.builds[0].x, 1.2f);
  // Compared with a fresh HallData instead of a literal, so a changed default does not break this
  // test.
  EXPECT_EQ(out.apron.name, game::HallData{}.apron.name);
  EXPECT_EQ(out.crowd.seatsPerRow, game::HallData{}.crowd.seatsPerRow);
}

// The lighting block's spots replace the default rig; the spot's own
// missing fields keep a spot's defaults.
TEST_F(HallDataTest, TheLightingBlockSetsTheRigsSpots) {
  game::HallData out;
  ASSERT_EQ(game::HallData::FromJson(nlohmann::json::parse(R"({"lighting": {
      "exposure": 1.2, "spots": [{"position": [1, 4, 2], "aim": [1, 0, 0], "intensity": 2}]}})"),
                                     out),
            "");
  EXPECT_FLOAT_EQ(out.lighting.exposure, 1.2f);
  ASSERT_EQ(out.lighting.spots.size(), 1u);
  EXPECT_FLOAT_EQ(out.lighting.spots[0].position.z, 2.0f);
  EXPECT_FLOAT_EQ(out.lighting.spots[0].intensity, 2.0f);
  EXPECT_FLOAT_EQ(out.lighting.spots[0].range, game::HallData::Spot{}.range);
  // A key missing from the lighting block falls back to the hall's default, whereas one missing
  // inside a spot falls back to the default of Spot, as the range does above.
  EXPECT_FLOAT_EQ(out.lighting.shoulder, game::HallData{}.lighting.shoulder);
}

// A file that is not there is one log line, and the hall is dressed from the defaults.
TEST_F(HallDataTest, AMissingFileIsOneLineAndTheDefaults) {
  const game::HallData hall = game::HallData::Load("/nonexistent/hall.json");
  // The line carries the path as it was given, which tells a reader of the log which file was
  // looked for.
  EXPECT_TRUE(log.Contains("hall: /nonexistent/hall.json:"));
  EXPECT_EQ(hall.crowd.rows, game::HallData{}.crowd.rows);
}

}  // namespace
