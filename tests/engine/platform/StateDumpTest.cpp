/*
 * Checks the one-line JSON report of the game's state and the FIELD=VALUE assignments that set a
 * game field. The report tests step an Engine holding an empty scene, register game keys, and read
 * the result as text from StateDump::Line or as JSON from StateDump::Build. Registrations,
 * preferences and the clock are static and outlive a test, so the fixture resets them both before
 * and after each one. The assignment tests register one field and compare the exact error text.
 */
#include "engine/platform/StateDump.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/SettableFields.h"

namespace eng {
namespace {

class StateDumpTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Prefs::Close();
    StateDump::Clear();
    // The scene must be registered before it can be loaded by name; its builder adds nothing, so
    // the lists in the dump start out empty.
    SceneManager::Register("DumpScene", [](Scene&) {});
    engine_.LoadSceneNow("DumpScene");
  }
  void TearDown() override {
    StateDump::Clear();
    Prefs::Close();
    Time::Reset();
  }
  Engine engine_;
};

// 3660 frames of 1/60 s make 61 s on both clocks. Comparing the whole text pins the key order and
// the rounding too: a sum of many floats must still print as 61.0.
TEST_F(StateDumpTest, EngineKeysAloneGiveEmptyGameLists) {
  for (int i = 0; i < 3660; ++i) engine_.Frame(1.0f / 60.0f);
  Prefs::SetInt("cash", 1500);
  Prefs::SetString("steeringmode", "wheel");
  EXPECT_EQ(
      StateDump::Line(),
      R"({"time":61.0,"runTime":61.0,"frame":3660,"scene":"DumpScene","timeScale":1.0,)"
      R"("prefs":{"cash":1500,"steeringmode":"wheel"},"screens":[],"buttons":[],"units":[]})");
}

// A key the engine already has, such as units or screens, keeps its place whatever the order of
// registration; a new one, GameConstants, goes between timeScale and prefs.
TEST_F(StateDumpTest, GameKeysTakeTheirPlaceAndReplaceTheEngineDefaults) {
  StateDump::Register("units", [] { return StateDump::Json::array({{{"name", "Brute"}}}); });
  StateDump::Register("GameConstants", [] { return StateDump::Json{{"mode", 1}}; });
  StateDump::Register("screens", [] { return StateDump::Json::array({"LevelComplete"}); });
  Time::timeScale = 0.3f;
  // The buttons come from the function given to Build, not from a registered key.
  StateDump::Json state = StateDump::Build([] { return StateDump::Json::array({"NextButton"}); });
  std::vector<std::string> keys;
  for (const auto& item : state.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"time", "runTime", "frame", "scene", "timeScale",
                                      "GameConstants", "prefs", "screens", "buttons", "units"}));
  // 0.3f widened to double is about 0.3000000119, so this holds only because the dump rounds the
  // value.
  EXPECT_EQ(state["timeScale"], 0.3);
  EXPECT_EQ(state["GameConstants"]["mode"], 1);
  EXPECT_EQ(state["screens"], StateDump::Json::array({"LevelComplete"}));
  EXPECT_EQ(state["buttons"], StateDump::Json::array({"NextButton"}));
  EXPECT_EQ(state["units"][0]["name"], "Brute");
}

// One second of frames at each scale: game time gains 1 + 0.25 + 0 = 1.25 s, while run time gains
// the full 3 s.
TEST_F(StateDumpTest, RunTimeKeepsCountingThroughSlowMotionAndPause) {
  for (float scale : {1.0f, 0.25f, 0.0f}) {
    Time::timeScale = scale;
    for (int i = 0; i < 60; ++i) engine_.Frame(1.0f / 60.0f);
  }
  StateDump::Json state = StateDump::Build();
  EXPECT_EQ(state["time"], 1.25);
  EXPECT_EQ(state["runTime"], 3.0);
}

// A lone 0xE9 byte is not valid UTF-8, and the JSON library throws on such text by default. The
// line must carry U+FFFD (EF BF BD) in its place.
TEST_F(StateDumpTest, BytesThatAreNotUtf8NeverStopTheLine) {
  StateDump::Register("units", [] { return StateDump::Json::array({{{"name", "caf\xe9"}}}); });
  std::string line;
  ASSERT_NO_THROW(line = StateDump::Line());
  EXPECT_NE(line.find("\"name\":\"caf\xEF\xBF\xBD\""), std::string::npos) << line;
}

struct SetCase {
  const char* assignment;
  const char* error;
};

class SettableFieldsTest : public testing::TestWithParam<SetCase> {
 protected:
  void SetUp() override {
    // The setter returns its complaint, or an empty string once the value is taken. It captures
    // this, so it must be unregistered before the fixture goes.
    SettableFields::Register("mode", [this](const std::string& value) -> std::string {
      if (value != "0" && value != "1") return "expects 0 or 1, not '" + value + "'";
      mode = std::stoi(value);
      return {};
    });
  }
  void TearDown() override { SettableFields::Unregister("mode"); }
  // Starts outside the accepted 0 and 1, so a refused assignment shows as an unchanged -1.
  int mode = -1;
};

TEST_P(SettableFieldsTest, AppliesKnownFieldsAndExplainsTheRest) {
  EXPECT_EQ(SettableFields::Apply(GetParam().assignment), GetParam().error);
  EXPECT_EQ(mode, std::string(GetParam().assignment) == "mode=1" ? 1 : -1);
}

// A value the setter refuses gets the field's name in front of its message. An empty field name,
// as in "=1", is refused in the same way as a missing equals sign.
INSTANTIATE_TEST_SUITE_P(Assignments, SettableFieldsTest,
                         testing::Values(SetCase{"mode=1", ""},
                                         SetCase{"carNo=3",
                                                 "--set: unknown field 'carNo' (settable: mode)"},
                                         SetCase{"mode=7", "--set mode: expects 0 or 1, not '7'"},
                                         SetCase{"mode", "--set expects FIELD=VALUE, not 'mode'"},
                                         SetCase{"=1", "--set expects FIELD=VALUE, not '=1'"}));

}  // namespace
}  // namespace eng
