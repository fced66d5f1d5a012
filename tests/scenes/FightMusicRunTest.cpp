#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// The fight's track as the audio trace heard it start: the game times.
std::vector<double> MusicStarts(const fs::path& trace) {
  std::vector<double> times;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" FightMusic play ") == std::string::npos) continue;
    times.push_back(std::stod(line.substr(1, line.find(']') - 1)));
  }
  return times;
}

// How many sources play the fight's track at once.
int TracksPlaying() {
  int playing = 0;
  for (eng::AudioSource* source : eng::FindObjectsOfType<eng::AudioSource>(true)) {
    playing += source->isPlaying() && source->clip && source->clip->name() == "FightMusic";
  }
  return playing;
}

struct MusicCase {
  const char* label;
  bool music;
  const char* hold;      // what the script does to the match first
  const char* release;   // and after the first count
  double before, after;  // run times at which to count the playing tracks
  int playingAfter;
};

class FightMusic : public FrontendRun, public ::testing::WithParamInterface<MusicCase> {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    eng::ScriptCommandTable::Game().Register(
        "count-tracks", [](const std::vector<std::string>&) { return std::string(); },
        [this](const eng::ScriptCommand&, eng::ScriptRunner&) {
          counts.push_back(TracksPlaying());
        });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("count-tracks");
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }

  std::vector<int> counts;
};

// The fight's one track starts one game second in, waits while the game
// stands (behind the objective until its OK at 0.2 s of the run, here also
// behind the pause dialog from 0.5 s to 3 s) and never sounds with the music
// switched off.
TEST_P(FightMusic, OneTrackOneGameSecondInHeldWhileTimeStandsNoneWithMusicOff) {
  const MusicCase& c = GetParam();
  game::GameConstants::isGameMusic = c.music;
  game::GameConstants::levelNo = 1;
  const fs::path trace =
      fs::temp_directory_path() / ("turnbuckle-" + std::to_string(::getpid()) + "-music.txt");
  eng::HostOptions o = Headless(
      fmt::format("at 0.2 tap ObjectiveOkButton\n{}at {} count-tracks\n{}at {} count-tracks\n"
                  "at 8 count-tracks\nat 8.1 quit\n",
                  c.hold, c.before, c.release, c.after));
  o.firstScene = "Game";
  o.audioTraceFile = trace.string();
  ASSERT_EQ(Run(o), 0);
  const std::vector<double> starts = MusicStarts(trace);
  fs::remove(trace);
  EXPECT_EQ(counts, (std::vector<int>{0, c.playingAfter, c.playingAfter}));
  if (!c.music) {
    EXPECT_TRUE(starts.empty());
    return;
  }
  ASSERT_EQ(starts.size(), 1u) << "one track, started once";
  EXPECT_GE(starts[0], 1.0);
  EXPECT_LT(starts[0], 1.05);
}

INSTANTIATE_TEST_SUITE_P(Switches, FightMusic,
                         ::testing::Values(MusicCase{"On", true, "", "", 1.15, 1.35, 1},
                                           MusicCase{"HeldByThePause", true,
                                                     "at 0.5 tap PauseButton\n",
                                                     "at 3 tap ResumeButton\n", 2.9, 3.85, 1},
                                           MusicCase{"Off", false, "", "", 1.15, 1.35, 0}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace frontendtest
