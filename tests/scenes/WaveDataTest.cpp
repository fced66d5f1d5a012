/*
 * Checks the career's wave data from two sides: the shipped file, read through CareerLevels::Load,
 * must give ten levels that get steadily harder, and small JSON documents built in memory go
 * through the two FromJson functions to pin down settings, defaults and error texts. FromJson
 * returns an empty string on success and the problem otherwise, so tests compare that string
 * directly. Load reports through the log instead, so a LogCapture has to exist before the call
 * whose lines it counts. Level() takes numbers from 1, while the levels list and the error texts
 * count from 0.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/CareerLevels.h"
#include "game/content/WaveData.h"

namespace scenetest {
namespace {

using game::CareerLevels;
using game::WaveData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// One level boiled down to figures that can be compared with its neighbour's. The starting values
// are neutral: the first real interval is below 1e9 and a first positive defend chance is above 0.
struct Toughness {
  int waves = 0;
  int opponents = 0;
  float fastestAttack = 1e9f;
  float bestDefence = 0.0f;
  int heavyBlows = 0;  // hooks and kicks in the attack list
};

// Sums opponents over the waves and keeps the extremes of the rest. Two waves of 2 and 3
// opponents, the first without a defend chance and the second with 0.4, give 2 waves, 5 opponents
// and a best defence of 0.4.
Toughness ToughnessOf(const WaveData& level) {
  Toughness t;
  t.waves = static_cast<int>(level.waves.size());
  for (const WaveData::Wave& w : level.waves) {
    t.opponents += w.opponents;
    // A wave that sets no interval counts as 1e9, so it can't lower the minimum the other waves
    // give.
    t.fastestAttack = std::min(t.fastestAttack, w.attackInterval.value_or(1e9f));
    t.bestDefence = std::max(t.bestDefence, w.defendChance.value_or(0.0f));
  }
  // No list of its own: the opponents' punch, hook and kick.
  t.heavyBlows = level.attacks.empty() ? 2 : 0;
  // The comparison adds 0 or 1, so a punch and a kick give 1. With an empty list the loop doesn't
  // run and the 2 set above stands.
  for (const std::string& a : level.attacks) t.heavyBlows += a != "EnemyPunch";
  return t;
}

TEST(CareerLevels, ShippedTenLevelsRiseInDifficulty) {
  eng::LogCapture log;
  CareerLevels career = CareerLevels::Load(kData / CareerLevels::kFileName);
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(career.levels.size(), 10u);
  for (int n = 2; n <= 10; ++n) {
    const Toughness before = ToughnessOf(career.Level(n - 1)), now = ToughnessOf(career.Level(n));
    EXPECT_GE(now.waves, before.waves) << "level " << n;
    EXPECT_GE(now.opponents, before.opponents) << "level " << n;
    // Strict, unlike the counts around it: a level whose waves all lack an interval stays at 1e9
    // and fails here. From level 2 on, each level therefore needs an interval on at least one
    // wave, and by the next check a defend chance above 0.
    EXPECT_LT(now.fastestAttack, before.fastestAttack) << "level " << n;
    EXPECT_GT(now.bestDefence, before.bestDefence) << "level " << n;
    EXPECT_GE(now.heavyBlows, before.heavyBlows) << "level " << n;
    EXPECT_GE(career.Level(n).MaxAttackers, career.Level(n - 1).MaxAttackers) << "level " << n;
  }
  const Toughness first = ToughnessOf(career.Level(1)), last = ToughnessOf(career.Level(10));
  EXPECT_EQ(first.opponents, 2);
  EXPECT_EQ(first.waves, 1);
  EXPECT_EQ(last.waves, 3);
  EXPECT_GE(last.opponents, 9) << "about ten at the end";
  EXPECT_LE(last.opponents, 12) << "about ten at the end";
  EXPECT_EQ(career.Level(1).MaxAttackers, 1) << "the first level is fought one at a time";
  EXPECT_EQ(career.Level(1).attacks, std::vector<std::string>{"EnemyPunch"});
  EXPECT_EQ(career.Level(10).waves.back().canDefendDuringAttack, true);
  EXPECT_LE(career.Level(10).MaxAttackers, 3) << "never more than three at once";
  for (const WaveData& level : career.levels) EXPECT_TRUE(level.activateSlowMotionOnLastHit);
}

// The scripted fights rely on level 3: three up the ramp, two behind its area.
TEST(CareerLevels, LevelThreeIsTheRampFightWithTwoWaves) {
  const CareerLevels career = CareerLevels::Load(kData / CareerLevels::kFileName);
  const WaveData& d = career.Level(3);
  EXPECT_EQ(d.MaxAttackers, 3);
  // Stops the test on a wrong count, since both waves are indexed below.
  ASSERT_EQ(d.waves.size(), 2u);
  EXPECT_FALSE(d.waves[0].area) << "the first wave enters on its own rhythm";
  EXPECT_EQ(d.waves[0].WaveName, "Ramp");
  EXPECT_EQ(d.waves[0].opponents, 3);
  ASSERT_TRUE(d.waves[1].area);
  EXPECT_EQ(d.waves[1].opponents, 2);
  EXPECT_EQ(d.waves[1].maxHp, 24);
}

// Addresses are compared, not contents: Level() must hand back the element of the list itself, for
// a bad number the first one.
TEST(CareerLevels, OutsideOneToTenSaysSoAndFightsLevelOne) {
  const CareerLevels career = CareerLevels::Load(kData / CareerLevels::kFileName);
  for (int levelNo : {0, -1, 11}) {
    // A new capture for each number, so one warning per call is counted and not a running total.
    eng::LogCapture log;
    EXPECT_EQ(&career.Level(levelNo), &career.levels[0]) << levelNo;
    ASSERT_EQ(log.lines().size(), 1u) << levelNo;
    EXPECT_EQ(
        log.lines()[0].text,
        fmt::format("waves: level {} is not a career level (1 to 10); level 1 is fought", levelNo));
  }
  // The upper edge: 10 is still a career level, at index 9, and brings no warning.
  eng::LogCapture log;
  EXPECT_EQ(&career.Level(10), &career.levels[9]);
  EXPECT_TRUE(log.lines().empty());
}

TEST(CareerLevels, SettingsBesideTheListHoldUnlessALevelGivesItsOwn) {
  json level = {{"waves", {{{"opponents", 1}, {"enterX", -3}}}}};
  json own = level;
  own["MaxAttackers"] = 1;
  json doc = {{"MaxAttackers", 2},
              {"effectDuration", 0.5},
              {"entranceSeconds", 0.8},
              {"levels", json::array()}};
  // Index 4 is level 5, the one with its own MaxAttackers of 1. The other nine take the 2 given
  // beside the list.
  for (int i = 0; i < 10; ++i) doc["levels"].push_back(i == 4 ? own : level);
  CareerLevels career;
  ASSERT_EQ(CareerLevels::FromJson(doc, career), "");
  EXPECT_EQ(career.Level(1).MaxAttackers, 2);
  EXPECT_FLOAT_EQ(career.Level(1).effectDuration, 0.5f);
  EXPECT_EQ(career.Level(5).MaxAttackers, 1);
  EXPECT_FLOAT_EQ(career.Level(5).effectDuration, 0.5f);
  EXPECT_FLOAT_EQ(career.Level(5).entranceSeconds, 0.8f);
  EXPECT_FLOAT_EQ(career.Level(5).entranceClearance, 1.5f) << "the default";
}

// The file's list is the career: a level added there is a level of the game.
TEST(CareerLevels, TheListGivesTheNumberOfLevels) {
  const json level = {{"waves", {{{"opponents", 1}, {"enterX", -3}}}}};
  // 11 shows that ten is no upper limit, and 1 is the shortest list accepted.
  for (int count : {1, 10, 11}) {
    json doc = {{"levels", json::array()}};
    for (int i = 0; i < count; ++i) doc["levels"].push_back(level);
    CareerLevels career;
    ASSERT_EQ(CareerLevels::FromJson(doc, career), "") << count;
    EXPECT_EQ(career.levels.size(), static_cast<std::size_t>(count));
  }
  EXPECT_EQ(CareerLevels::Count(), static_cast<int>(CareerLevels::Load().levels.size()));
  EXPECT_EQ(CareerLevels::Count(), 10) << "the shipped career";
}

TEST(CareerLevels, BadDocumentsSayWhatIsWrong) {
  const json level = {{"waves", {{{"opponents", 1}, {"enterX", -3}}}}};
  // Ten levels, valid but for the one at index at, so the index in the expected text shows that
  // the reader names the right level.
  const auto tenWith = [&level](int at, const json& odd) {
    json list = json::array();
    for (int i = 0; i < 10; ++i) list.push_back(i == at ? odd : level);
    return list;
  };
  struct Bad {
    json doc;
    std::string problem;
  };
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"levels", json::array()}}, "levels: expected a list of at least one level"},
      {{{"waves", level["waves"]}}, "levels: expected a list of at least one level"},
      {{{"MaxAttackers", 0}, {"levels", tenWith(0, level)}},
       "MaxAttackers: expected a whole number from 1 to 50"},
      {{{"levels", tenWith(6, 3)}}, "levels[6].expected an object"},
      {{{"levels", tenWith(2, {{"attacks", {"EnemyKick", 2}}, {"waves", level["waves"]}})}},
       "levels[2].attacks: expected a list of attack names"},
      {{{"levels", tenWith(9, {{"waves", {level["waves"][0], level["waves"][0]}}})}},
       "levels[9].waves[1].area: a later wave needs one"},
  };
  for (const Bad& c : cases) {
    CareerLevels out;
    EXPECT_EQ(CareerLevels::FromJson(c.doc, out), c.problem) << c.doc.dump();
    // A failed read must leave no levels behind, even when the bad one is the last and nine good
    // ones came before it.
    EXPECT_TRUE(out.levels.empty());
  }
}

TEST(WaveData, BadLevelsSayWhatIsWrong) {
  // Valid as a first wave only, having no area. Listed twice, it makes the second one the fault.
  const json first = {{"opponents", 2}, {"enterX", -3}};
  const json area = {{"centre", {0, 1, 0}}, {"size", {1, 2, 5}}};
  struct Bad {
    json doc;
    std::string problem;
  };
  // 4294967297 is 2^32 + 1, which cut to 32 bits becomes 1 and would pass as in range. Those cases
  // hold only if the range is checked before the number is narrowed to an int.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"MaxAttackers", 0}, {"waves", {first}}},
       "MaxAttackers: expected a whole number from 1 to 50"},
      {{{"MaxAttackers", 4294967297}, {"waves", {first}}},
       "MaxAttackers: expected a whole number from 1 to 50"},
      {{{"effectDuration", -1}, {"waves", {first}}},
       "effectDuration: expected a number of at least 0"},
      {{{"entranceClearance", -1}, {"waves", {first}}},
       "entranceClearance: expected a number of at least 0"},
      {{{"activateSlowMotionOnLastHit", 1}, {"waves", {first}}},
       "activateSlowMotionOnLastHit: expected true or false"},
      {{{"attacks", json::array()}, {"waves", {first}}},
       "attacks: expected a list of attack names"},
      {{{"attacks", {""}}, {"waves", {first}}}, "attacks: expected a list of attack names"},
      {{{"waves", json::array()}}, "waves: expected a list of at least one wave"},
      {{{"waves", {{{"opponents", 0}, {"enterX", -3}}}}},
       "waves[0].opponents: expected a whole number from 1 to 50"},
      {{{"waves", {{{"opponents", 100000}, {"enterX", -3}}}}},
       "waves[0].opponents: expected a whole number from 1 to 50"},
      {{{"waves", {{{"opponents", 2147483647}, {"enterX", -3}}}}},
       "waves[0].opponents: expected a whole number from 1 to 50"},
      {{{"waves", {{{"opponents", 4294967297}, {"enterX", -3}}}}},
       "waves[0].opponents: expected a whole number from 1 to 50"},
      {{{"waves", {{{"opponents", 1}}}}}, "waves[0].enterX: expected a number"},
      {{{"waves", {first, first}}}, "waves[1].area: a later wave needs one"},
      {{{"waves", {first, {{"opponents", 1}, {"enterX", 0}, {"area", {{"centre", {0, 1}}}}}}}},
       "waves[1].area.centre: expected [x, y, z]"},
      {{{"waves",
         {first,
          {{"opponents", 1},
           {"enterX", 0},
           {"area", {{"centre", {0, 1, 0}}, {"size", {1, 0, 5}}}}}}}},
       "waves[1].area.size: every side must be above 0"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"area", area}, {"maxHp", 0}}}}},
       "waves[0].maxHp: expected a whole number of at least 1"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"area", area}, {"maxHp", 4294967297}}}}},
       "waves[0].maxHp: expected a whole number of at least 1"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"defendChance", "often"}}}}},
       "waves[0].defendChance: expected a number of at least 0"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"canDefendDuringAttack", 1}}}}},
       "waves[0].canDefendDuringAttack: expected true or false"},
  };
  for (const Bad& c : cases) {
    WaveData out;
    EXPECT_EQ(WaveData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_TRUE(out.waves.empty());
  }
}

TEST(CareerLevels, UnreadableFileLogsOneLineAndOneOpponentToBeatOnEveryLevel) {
  eng::LogCapture log;
  CareerLevels career = CareerLevels::Load(kData / "no-such-waves.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("waves: "), std::string::npos);
  // Must come before the loop, which would pass without checking anything on an empty list.
  ASSERT_EQ(career.levels.size(), 10u);
  for (const WaveData& level : career.levels) {
    ASSERT_EQ(level.waves.size(), 1u);
    EXPECT_EQ(level.waves[0].opponents, 1);
  }
}

}  // namespace
}  // namespace scenetest
