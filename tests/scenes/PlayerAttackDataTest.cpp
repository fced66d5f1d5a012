#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/LogCapture.h"
#include "fixtures/TempPath.h"
#include "game/content/PlayerAttackData.h"

namespace scenetest {
namespace {

using game::PlayerAttackData;
using nlohmann::json;

const std::filesystem::path kShipped =
    std::filesystem::path(TURNBUCKLE_DATA_DIR) / "player-attacks.json";

// Parses the file as plain JSON, bypassing PlayerAttackData, so that a case can edit it. Every
// call reads it again, which keeps one case's damage out of the next.
json Shipped() {
  std::ifstream in(kShipped);
  return json::parse(in);
}

TEST(PlayerAttackData, ShippedFileGivesBothChainsAndTheSingleAttacks) {
  eng::LogCapture log;
  PlayerAttackData data = PlayerAttackData::Load(kShipped);
  EXPECT_TRUE(log.lines().empty()) << "no error line for the shipped file";
  // The sizes are asserted first because the checks below index into the chain up to its third
  // attack.
  ASSERT_EQ(data.PunchCombo.size(), 3u);
  ASSERT_EQ(data.KickCombo.size(), 3u);
  const game::DamageObject& jab = *data.PunchCombo[0].record;
  EXPECT_EQ(jab.animTrigger, "Punch1");
  EXPECT_EQ(jab.damage, 4);
  EXPECT_FLOAT_EQ(jab.duration, 0.3f);
  EXPECT_FLOAT_EQ(jab.comboResetTime, 0.35f);
  EXPECT_EQ(jab.hitSFX, "PunchLight");
  EXPECT_FLOAT_EQ(jab.CollSize, 0.9f);
  EXPECT_FLOAT_EQ(jab.collDistance, 0.75f);
  EXPECT_FLOAT_EQ(jab.collHeight, 1.35f);
  EXPECT_FLOAT_EQ(data.PunchCombo[0].hitTime, 0.1f);
  EXPECT_TRUE(data.PunchCombo[2].record->knockDown);
  EXPECT_TRUE(data.GroundKickData.record->isGroundAttack);
  EXPECT_EQ(data.JumpKickData.record->animTrigger, "JumpKick");
}

// The feel the records are tuned to, at 60 frames a second: a jab lands in
// 5-7 frames and is over in about 0.3 s, heavier blows land in 10-15 frames
// and last 0.45-0.6 s, and the window after contact stays within 0.4-0.6 s.
TEST(PlayerAttackData, ShippedChainsKeepTheirFeel) {
  PlayerAttackData data = PlayerAttackData::Load(kShipped);
  const auto& jab = data.PunchCombo[0];
  // Seconds times 60 gives frames: the jab's hit time of 0.1 s is frame 6. The margin of 1e-3
  // keeps float rounding from failing a value that sits right on a limit.
  EXPECT_GE(jab.hitTime * 60, 5 - 1e-3);
  EXPECT_LE(jab.hitTime * 60, 7 + 1e-3);
  EXPECT_NEAR(jab.record->duration, 0.3f, 0.05f);
  for (const auto* chain : {&data.PunchCombo, &data.KickCombo}) {
    const auto& last = chain->back();
    EXPECT_GE(last.hitTime * 60, 10 - 1e-3) << last.record->animTrigger;
    EXPECT_LE(last.hitTime * 60, 15 + 1e-3) << last.record->animTrigger;
    EXPECT_GE(last.record->duration, 0.45f);
    EXPECT_LE(last.record->duration, 0.6f);
    EXPECT_TRUE(last.record->knockDown) << "a chain ends on its heaviest blow";
    for (const auto& a : *chain) {
      // What is left of the blow after contact plus the reset time that follows it. For the jab
      // that is 0.3 - 0.1 + 0.35 = 0.55 s, inside the range. Raising hitTime alone therefore
      // shortens the window, and lengthening the blow widens it.
      const float window = a.record->duration - a.hitTime + a.record->comboResetTime;
      EXPECT_GE(window, 0.4f) << a.record->animTrigger;
      EXPECT_LE(window, 0.6f + 1e-4f) << a.record->animTrigger;
    }
  }
}

// One fault put into an otherwise good document: `spoil` edits the copy in place, and `problem` is
// the whole text expected back, including the path to the field.
struct BadDoc {
  const char* what;
  std::function<void(json&)> spoil;
  std::string problem;
};

TEST(PlayerAttackData, BadDocumentsSayWhatIsWrong) {
  // Some values sit on an edge on purpose. 4294967297 is 2^32 + 1, which would wrap to a harmless
  // 1 if it were narrowed to 32 bits before the range check. The hit time of 0.3 equals the jab's
  // duration, so a hit at the very end already counts as outside.
  const BadDoc cases[] = {
      {"not an object", [](json& d) { d = json::array(); }, "expected an object"},
      {"no punch chain", [](json& d) { d.erase("PunchCombo"); },
       "PunchCombo: expected a list of attacks"},
      {"empty kick chain", [](json& d) { d["KickCombo"] = json::array(); },
       "KickCombo: expected a list of attacks"},
      {"no jump kick", [](json& d) { d.erase("JumpKickData"); }, "JumpKickData: missing"},
      {"damage as text", [](json& d) { d["PunchCombo"][1]["damage"] = "six"; },
       "PunchCombo[1].damage: wrong kind of value"},
      {"damage with a fraction", [](json& d) { d["KickCombo"][0]["damage"] = 6.5; },
       "KickCombo[0].damage: wrong kind of value"},
      {"damage beyond the int range", [](json& d) { d["PunchCombo"][0]["damage"] = 4294967297; },
       "PunchCombo[0].damage: expected a whole number from 0 to 10000"},
      {"a reach across the hall", [](json& d) { d["KickCombo"][1]["collDistance"] = 1e6; },
       "KickCombo[1].collDistance: expected a number from 0 to 10"},
      {"a combo window of hours", [](json& d) { d["PunchCombo"][2]["comboResetTime"] = 1e4; },
       "PunchCombo[2].comboResetTime: expected a number from 0 to 60"},
      {"flag as number", [](json& d) { d["GroundPunchData"]["knockDown"] = 1; },
       "GroundPunchData.knockDown: wrong kind of value"},
      {"misspelt field", [](json& d) { d["PunchCombo"][0]["colHeight"] = 1.0; },
       "PunchCombo[0].unknown field 'colHeight'"},
      {"empty trigger", [](json& d) { d["KickCombo"][2]["animTrigger"] = ""; },
       "KickCombo[2].animTrigger: must not be empty"},
      {"no length", [](json& d) { d["GroundKickData"]["duration"] = 0; },
       "GroundKickData.duration: must be above 0"},
      {"hit after the end", [](json& d) { d["PunchCombo"][0]["hitTime"] = 0.3; },
       "PunchCombo[0].hitTime: must lie within the duration"},
  };
  for (const BadDoc& c : cases) {
    json doc = Shipped();
    c.spoil(doc);
    PlayerAttackData out;
    EXPECT_EQ(PlayerAttackData::FromJson(doc, out), c.problem) << c.what;
    // Several faults lie behind a good punch chain, such as the missing jump kick, so an empty
    // chain here shows that the parts read before the fault are dropped too.
    EXPECT_TRUE(out.PunchCombo.empty()) << c.what << ": nothing is taken from a bad document";
  }
}

TEST(PlayerAttackData, UnreadableFileLogsOneLineAndGivesHarmlessAttacks) {
  const auto file = testing_support::TempPath("bad-attacks.json");
  // The unnamed stream is destroyed at the end of the statement, so the cut-off text is flushed
  // and closed before Load opens the file.
  std::ofstream(file) << "{\"PunchCombo\": [";
  // Two different failures, a file that opens but does not parse and one that does not exist, must
  // end in the same result. The log is made inside the loop so that each path is held to one line
  // of its own.
  for (const auto& path : {file, file.parent_path() / "no-such-attacks.json"}) {
    eng::LogCapture log;
    PlayerAttackData data = PlayerAttackData::Load(path);
    ASSERT_EQ(log.lines().size(), 1u) << path;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // line begins with the prefix and the path.
    EXPECT_EQ(log.lines()[0].text.rfind("player attacks: " + path.string() + ": ", 0), 0u)
        << log.lines()[0].text;
    ASSERT_EQ(data.PunchCombo.size(), 3u);
    ASSERT_EQ(data.KickCombo.size(), 3u);
    for (const auto* chain : {&data.PunchCombo, &data.KickCombo}) {
      for (const auto& a : *chain) {
        EXPECT_FALSE(a.record->animTrigger.empty());
        EXPECT_EQ(a.record->damage, 0);
        EXPECT_EQ(a.record->CollSize, 0.0f) << "a box of no size hits nothing";
      }
    }
    EXPECT_EQ(data.GroundKickData.record->animTrigger, "GroundKick");
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace scenetest
