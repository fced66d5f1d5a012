#include <fmt/format.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "SceneRun.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/bot/Autoplay.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/CareerLevels.h"
#include "game/content/WaveArenaScene.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/CheatPartner.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/state/GameConstants.h"

namespace scenetest {
namespace {

// A match before, in the same program, leaves its statics behind.
void ForgetLastMatch() {
  game::GameConstants::ResetAllStatic2();
  game::GameConstants::carNo = 1;
  game::EnemyManager::enemyList.clear();
  game::CheatPartner::inflictorOfPlayer = nullptr;
  game::EnemyCheatPartner::InflictorPlayer = nullptr;
}

// Seconds an engaged opponent may take to reach a player who stands and blocks.
constexpr double kStrikeWithin = 12.0;
constexpr double kRefereeStep = 0.25;
constexpr double kLevelSeconds = 240.0;
const std::string kStruck = "In Hit damage : ";

// A player who only holds DEFEND, and a referee that every quarter second
// notes who has engaged and who has reached the player with a blow. Once the
// whole of a wave is in, it takes out each opponent that has struck, so that
// the ones held back by the cap are dealt in, and it carries the player into
// the next wave's area when one opens. The player's health is kept full.
class EveryOpponentStrikesRun : public SceneRun {
 protected:
  struct Watch {
    double engagedAt = -1.0;
    double struckAt = -1.0;
    bool seen = false;
    float firstX = 0.0f;  // where it was first seen after it was switched on
  };

  void SetUp() override {
    SceneRun::SetUp();
    ForgetLastMatch();
    const auto noArgs = [](const std::vector<std::string>&) { return std::string(); };
    eng::ScriptCommandTable::Game().Register(
        "referee", noArgs, [this](const eng::ScriptCommand&, eng::ScriptRunner&) { Referee(); });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("referee");
    SceneRun::TearDown();
  }

  void Referee() {
    const double now = eng::Time::time;
    for (; scanned_ < log.lines().size(); ++scanned_) {
      const std::string& text = log.lines()[scanned_].text;
      if (text.rfind(kStruck, 0) != 0) continue;
      Watch& w = watches[text.substr(kStruck.size())];
      if (w.struckAt < 0.0) w.struckAt = now;
    }
    eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
    if (auto* health = player ? player->GetComponent<game::HealthSystem>() : nullptr) {
      health->CurrentHp = health->MaxHp;
    }
    auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
    if (!waves) return;
    if (waves->allWavesCompleted()) {
      if (doneAt_ < 0.0) doneAt_ = now;
      if (now > doneAt_ + 1.0) eng::Application::Quit();
      return;
    }
    game::EnemyWave& wave = waves->EnemyWaves[static_cast<std::size_t>(waves->currentWave)];
    bool allIn = true;
    for (const auto& o : wave.EnemyList) allIn = allIn && o && o->activeSelf();
    bool anyIn = false;
    for (const auto& o : std::vector(wave.EnemyList.begin(), wave.EnemyList.end())) {
      if (!o || !o->activeSelf()) continue;
      anyIn = true;
      auto* ai = o->GetComponent<game::EnemyAI>();
      Watch& w = watches[o->name];
      if (!w.seen) w.firstX = o->transform().position().x;
      w.seen = true;
      if (ai->enemyTactic == game::ENEMYTACTIC::ENGAGE && w.engagedAt < 0.0) w.engagedAt = now;
      if (allIn && w.struckAt >= 0.0 && !ai->isDead) {
        auto* health = o->GetComponent<game::HealthSystem>();
        health->SubstractHealth(health->CurrentHp);
      }
    }
    if (!anyIn && wave.AreaCollider && wave.AreaCollider->gameObject()->activeInHierarchy() &&
        player) {
      player->transform().SetPosition(wave.AreaCollider->transform().position() -
                                      glm::vec3(0.0f, 1.0f, 0.0f));
    }
  }

  std::string Script() const {
    // From the first entrance on, while the entrant is still beyond the ropes.
    std::string s = "at 0.2 tap ObjectiveOkButton\nat 0.25 referee\n";
    s += fmt::format("at 0.5 hold DEFEND for {}\n", kLevelSeconds);
    for (double t = 0.5; t < kLevelSeconds; t += kRefereeStep) {
      s += fmt::format("at {} referee\n", t);
    }
    return s + fmt::format("at {} quit\n", kLevelSeconds);
  }

  std::map<std::string, Watch> watches;
  std::size_t scanned_ = 0;
  double doneAt_ = -1.0;
};

TEST_F(EveryOpponentStrikesRun, EveryOpponentOfEveryLevelReachesAPlayerWhoOnlyBlocks) {
  const game::CareerLevels levels = game::CareerLevels::Load();
  for (int level = 1; level <= game::CareerLevels::Count(); ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ForgetLastMatch();
    game::GameConstants::levelNo = level;
    watches.clear();
    log.Clear();
    scanned_ = 0;
    doneAt_ = -1.0;
    eng::HostOptions o = Headless(Script());
    o.firstScene = game::WaveArenaScene::kName;
    ASSERT_EQ(Run(o), 0);
    eng::Application::ResetQuit();
    EXPECT_GE(doneAt_, 0.0) << "every wave was cleared";
    for (const game::WaveData::Wave& wave : levels.Level(level).waves) {
      for (int i = 1; i <= wave.opponents; ++i) {
        const std::string name = wave.WaveName + std::to_string(i);
        SCOPED_TRACE(name);
        const Watch& w = watches[name];
        EXPECT_GE(w.struckAt, 0.0) << "reached the player";
        EXPECT_GT(std::abs(w.firstX), game::ArenaBuilder::kRingHalfX) << "came in over the ropes";
        if (w.engagedAt >= 0.0 && w.struckAt >= 0.0) {
          EXPECT_LE(w.struckAt - w.engagedAt, kStrikeWithin);
        }
      }
    }
  }
}

// The bot, held between runs of a program, starts afresh in each test.
class BotKeepsFightingRun : public SceneRun {
 protected:
  void TearDown() override {
    game::Autoplay::Unregister();
    SceneRun::TearDown();
  }
};

// A level-10 fight the bot plays from a fresh start once stood still for good
// from 26 s on: the player against the front ropes, opponents walking on the
// spot beside it. Blows must keep coming until the level is decided.
TEST_F(BotKeepsFightingRun, ALevelTenFightTheBotPlaysNeverStandsStill) {
  constexpr double kUntil = 180.0, kTally = 5.0, kQuietAtMost = 30.0;
  ForgetLastMatch();
  game::GameConstants::levelNo = 10;
  std::vector<std::pair<double, int>> tallies;  // time, blows landed so far
  bool decided = false;
  eng::ScriptCommandTable::Game().Register(
      "tally", [](const std::vector<std::string>&) { return std::string(); },
      [&](const eng::ScriptCommand&, eng::ScriptRunner&) {
        int blows = 0;
        for (const auto& line : log.lines()) {
          blows += line.text.rfind("In Hit damage : ", 0) == 0 ||
                   line.text.rfind("Inflictor PLayer : ", 0) == 0;
        }
        auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
        decided = decided || (waves && waves->allWavesCompleted());
        if (!decided) tallies.emplace_back(eng::Time::time, blows);
      });
  std::string script =
      "at 0 autoplay standing ObjectiveOkButton RetryButton VideoNoButton\nat 0 autoplay on 5\n";
  for (double t = kTally; t < kUntil; t += kTally) script += fmt::format("at {} tally\n", t);
  eng::HostOptions o = Headless(script + fmt::format("at {} quit\n", kUntil));
  o.firstScene = game::WaveArenaScene::kName;
  const int code = Run(o);
  eng::ScriptCommandTable::Game().Unregister("tally");
  ASSERT_EQ(code, 0);
  ASSERT_FALSE(tallies.empty());
  for (const auto& [t, blows] : tallies) {
    for (const auto& [before, then] : tallies) {
      if (before <= t - kQuietAtMost - 1e-6 || before >= t - kQuietAtMost + kTally - 1e-6) continue;
      EXPECT_GT(blows, then) << "no blow from " << before << " s to " << t << " s";
    }
  }
}

}  // namespace
}  // namespace scenetest
