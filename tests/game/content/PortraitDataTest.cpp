/*
 * Reads portrait framing from small JSON texts and from the shipped file. FromJson returns a
 * message for the first and leaves the output as it was on a fault; Load reports to the log, so
 * the shipped file is judged by the absence of its prefix there.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/GameFixture.h"
#include "game/content/PortraitData.h"

namespace {

using game::PortraitData;

class PortraitDataTest : public game_testing::GameFixture {};

// A fault names its key and keeps every value as it was.
TEST_F(PortraitDataTest, AFaultNamesItsKeyAndChangesNothing) {
  struct Case {
    const char* json;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"size": 8})", "size: expected a whole number from 16 to 512"},
      {R"({"supersample": 1.5})", "supersample: wrong kind of value"},
      {R"({"fieldOfView": "wide"})", "fieldOfView: wrong kind of value"},
      {R"({"distance": 0})", "distance: expected a number from 0.3 to 10"},
      {R"({"lightColour": [1, 1]})", "lightColour: expected [x, y, z]"},
      {R"({"size": 64, "lightDirection": [0, 0, 0]})", "lightDirection: expected a direction"},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    PortraitData read;
    EXPECT_EQ(PortraitData::FromJson(nlohmann::json::parse(c.json), read), c.fault) << c.json;
    // The lightDirection row proves the most here: its size of 64 is valid and comes before the
    // fault, yet the default size must remain.
    EXPECT_EQ(read.size, PortraitData{}.size) << c.json;
  }
}

// The shipped framing reads without a fault.
TEST_F(PortraitDataTest, TheShippedFileReadsWithoutAFault) {
  const PortraitData shipped =
      PortraitData::Load(eng::Resources::dataDirectory() / PortraitData::kFileName);
  EXPECT_FALSE(log.Contains("portraits:"));
  EXPECT_GE(shipped.size, 16);
  // A direction of length zero could not be normalised.
  EXPECT_GT(glm::length(shipped.lightDirection), 0.0f);
}

}  // namespace
