#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/match/CheatPartner.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/presentation/PlayView.h"
#include "game/state/GameConstants.h"
#include "game/content/IntroShotData.h"
#include "game/content/VersusData.h"
#include "game/presentation/LivingCrowd.h"
#include "engine/core/Objects.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Shown or hidden: the partners and figures wait switched off.
eng::SceneObject* Named(const std::string& name) {
  for (const auto& o : eng::SceneManager::GetActiveScene().objects()) {
    if (o->name == name && !o->destroyRequested()) return o.get();
  }
  return nullptr;
}

// The player by its tag, anyone else by name.
eng::SceneObject* UnitNamed(const std::string& name) {
  return name == "Player" ? eng::SceneObject::FindWithTag("Player") : Named(name);
}

bool Shown(const std::string& name) {
  eng::SceneObject* o = Named(name);
  return o && o->activeInHierarchy();
}

bool AIOn(const std::string& unit) {
  eng::SceneObject* o = Named(unit);
  return o && o->GetComponent<game::EnemyAI>()->enableAI;
}

std::string NameOf(const eng::Ref<eng::SceneObject>& o) {
  return o ? o->name : std::string();
}

// One-versus-one in the real "Game" scene, straight from the pick: the
// test's own verbs look at the scene ("look"), set a unit's health with its
// last attacker ("hurt UNIT HP ATTACKER"), make the player's blows count
// ("strong DAMAGE") and knock an opponent down ("floor UNIT ATTACKER").
class VersusRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    ForgetLastMatch();
    auto& table = eng::ScriptCommandTable::Game();
    const auto any = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("look", any,
                   [this](const eng::ScriptCommand&, eng::ScriptRunner&) { onLook(); });
    table.Register("hurt", any, [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      UnitNamed(c.args[0])->GetComponent<game::HealthSystem>()->CurrentHp = std::stoi(c.args[1]);
      eng::SceneObject* attacker = UnitNamed(c.args[2]);
      if (c.args[0] == "Player") {
        game::CheatPartner::inflictorOfPlayer = attacker;
      } else {
        game::EnemyCheatPartner::InflictorPlayer = attacker;
      }
    });
    table.Register("floor", any, [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      game::DamageObject blow(1, UnitNamed(c.args[1]));
      blow.hitSFX = "Kick";
      blow.knockDown = true;
      UnitNamed(c.args[0])->GetComponent<game::EnemyAI>()->Hit(blow);
    });
    table.Register("strong", any, [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      auto* combat = eng::SceneObject::FindWithTag("Player")->GetComponent<game::PlayerCombat>();
      for (auto* chain : {&combat->PunchCombo, &combat->KickCombo}) {
        for (auto& record : *chain) record->damage = std::stoi(c.args[0]);
      }
    });
  }
  void TearDown() override {
    for (const char* verb : {"look", "hurt", "floor", "strong"}) {
      eng::ScriptCommandTable::Game().Unregister(verb);
    }
    ForgetLastMatch();
    FrontendRun::TearDown();
  }

  eng::HostOptions Match(int opponent, int fighter, const std::string& script) {
    game::GameConstants::mode = 1;
    game::GameConstants::onevsoneobject = opponent;
    game::GameConstants::carNo = fighter;
    eng::HostOptions o = Headless(script);
    o.firstScene = "Game";
    return o;
  }

  // "at T look" every `step` seconds from `from` to `to`.
  static std::string Looks(double from, double to, double step) {
    std::string text;
    for (double t = from; t < to + 1e-9; t += step) text += fmt::format("at {:.2f} look\n", t);
    return text;
  }

  std::function<void()> onLook = [] {};
};

// Script lines put in time order, those due together in the order given.
std::string InOrder(const std::string& lines) {
  std::vector<std::pair<double, std::string>> timed;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);)
    timed.emplace_back(std::stod(line.substr(3)), line);
  std::stable_sort(timed.begin(), timed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [time, line] : timed) text += line + "\n";
  return text;
}

struct IntroLook {
  double time;
  bool opponent, hud, opponentFigure, victoryMove, fighterFigure, kick;
};

// Bell plays in an audio trace, by their game time.
std::vector<double> BellTimes(const fs::path& trace) {
  std::vector<double> times;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" RingBell ") == std::string::npos || line.find(" play ") == std::string::npos) {
      continue;
    }
    times.push_back(std::stod(line.substr(1, line.find(']') - 1)));
  }
  return times;
}

TEST_F(VersusRun, TheIntroShowsOpponentTwoThenFighterThreeAndRingsTheBellAtTheHandOver) {
  std::vector<IntroLook> looks;
  onLook = [&looks] {
    auto* enemyFigure = Named("OpponentFigure2");
    auto* fighterFigure = Named("FighterFigure3");
    looks.push_back({eng::Time::time, Shown("Opponent2"), Shown("HUD"), Shown("OpponentFigure2"),
                     enemyFigure->GetComponent<eng::Animator>()->GetBool("VictoryMove"),
                     Shown("FighterFigure3"),
                     fighterFigure->GetComponent<eng::Animator>()->GetBool("MMA_KICK")});
  };
  const fs::path trace =
      fs::temp_directory_path() / ("turnbuckle-" + std::to_string(::getpid()) + "-bell.txt");
  eng::HostOptions o = Match(2, 3, Looks(0.1, 30.0, 0.1) + "at 30.1 quit\n");
  o.audioTraceFile = trace.string();
  ASSERT_EQ(Run(o), 0);
  const std::vector<double> bells = BellTimes(trace);
  fs::remove(trace);
  ASSERT_FALSE(looks.empty());

  // The routine starts on the scene's first frame; its schedule puts the bell 28.5 s on.
  const double start = 1.0 / 60.0;
  const double handOver = start + 28.5;
  std::vector<double> duringIntro;
  std::copy_if(bells.begin(), bells.end(), std::back_inserter(duringIntro),
               [](double t) { return t > 0.6; });
  ASSERT_EQ(duringIntro.size(), 1u) << "only the hand-over rings once the intro is on";
  EXPECT_NEAR(duringIntro[0], handOver, 1.0 / 60.0 + 1e-3);

  for (const IntroLook& l : looks) {
    SCOPED_TRACE(fmt::format("at {:.2f}", l.time));
    const double t = l.time - start;
    if (t > 0.55 && t < 28.45) {
      EXPECT_FALSE(l.opponent) << "the real opponent waits out of the ring";
    }
    if (t < 28.45) {
      EXPECT_FALSE(l.hud) << "not even before the routine's own step hides it";
    }
    if (t > 28.55) {
      EXPECT_TRUE(l.opponent);
      EXPECT_TRUE(l.hud);
    }
    if (t > 0.55 && t < 15.45) {
      EXPECT_TRUE(l.opponentFigure);
    }
    if (t > 15.55) {
      EXPECT_FALSE(l.opponentFigure);
    }
    if (t > 5.55 && t < 8.45) {
      EXPECT_TRUE(l.victoryMove) << "held 3 s after the delay of 5";
    }
    if ((t > 0.55 && t < 5.45) || t > 8.55) {
      EXPECT_FALSE(l.victoryMove);
    }
    if (t > 16.55 && t < 27.45) {
      EXPECT_TRUE(l.fighterFigure);
    }
    if (t < 16.45 || t > 27.55) {
      EXPECT_FALSE(l.fighterFigure);
    }
    if (t > 21.55 && t < 24.45) {
      EXPECT_TRUE(l.kick);
    }
    if (t < 21.45 || t > 24.55) {
      EXPECT_FALSE(l.kick);
    }
  }
}

struct PartnerLook {
  double time;
  bool playerPartner, opponentPartner, joystick, opponentAI;
  bool partnerReturning, rivalReturning;
  std::string hitThePlayer, hitAnEnemy;  // the last attackers on each side
};

// The player's partner called at 30 s, the opponent's sent in at 37 s by the
// opponent's health, each over its own timeline, with the fight going on.
TEST_F(VersusRun, EachPartnerKeepsItsTimelineAndNeverHitsItsOwnSide) {
  std::vector<PartnerLook> looks;
  onLook = [&looks] {
    auto* helper = Named("PlayerPartner")->GetComponent<game::CheatPartner>();
    auto* rival = Named("OpponentPartner1")->GetComponent<game::EnemyCheatPartner>();
    looks.push_back({eng::Time::time, Shown("PlayerPartner"), Shown("OpponentPartner1"),
                     Shown("Joystick"), AIOn("Opponent1"), helper->returnToPavilian,
                     rival->returnBack, NameOf(game::CheatPartner::inflictorOfPlayer),
                     NameOf(game::EnemyCheatPartner::InflictorPlayer)});
  };
  const std::string script =
      "at 29.5 hurt Player 80 Opponent1\nat 30 tap HelpButton\n"
      "at 36.9 hurt Opponent1 80 Player\n" +
      Looks(29.9, 46.0, 0.02) + "at 46.1 quit\n";
  ASSERT_EQ(Run(Match(1, 1, InOrder(script))), 0);
  ASSERT_FALSE(looks.empty());

  // Each edge within a few frames: the unit tests pin the timings to the step.
  const double called = 30.0, sentIn = 36.92, m = 0.1;
  bool partnerLanded = false, rivalLanded = false;
  for (const PartnerLook& l : looks) {
    SCOPED_TRACE(fmt::format("at {:.2f}", l.time));
    const double a = l.time - called, b = l.time - sentIn;
    if (a > m && a < 6 - m) {
      EXPECT_TRUE(l.playerPartner);
      EXPECT_FALSE(l.opponentAI) << "the player's last attacker is held";
      EXPECT_FALSE(l.joystick);
    }
    if (a > m && std::abs(a - 5) > m && a < 6 - m) {
      EXPECT_EQ(l.partnerReturning, a > 5);
    }
    if (a > 6 + m && b < 0) {
      EXPECT_FALSE(l.playerPartner);
      EXPECT_TRUE(l.joystick);
    }
    if (b > m && b < 7.5 - m) {
      EXPECT_TRUE(l.opponentPartner);
      EXPECT_FALSE(l.joystick);
    }
    if (b > 1 + m && b < 7.5 - m) {
      EXPECT_FALSE(l.opponentAI) << "the opponent is held";
    }
    if (b > m && std::abs(b - 6) > m && b < 7.5 - m) {
      EXPECT_EQ(l.rivalReturning, b > 6);
    }
    if (b > 7.5 + m) {
      EXPECT_FALSE(l.opponentPartner);
      EXPECT_TRUE(l.opponentAI);
      EXPECT_TRUE(l.joystick);
    }
    EXPECT_NE(l.hitThePlayer, "PlayerPartner");
    EXPECT_NE(l.hitAnEnemy, "OpponentPartner1");
    partnerLanded |= l.hitAnEnemy == "PlayerPartner";
    rivalLanded |= l.hitThePlayer == "OpponentPartner1";
  }
  EXPECT_TRUE(partnerLanded) << "the player's partner fought the opponent";
  EXPECT_TRUE(rivalLanded) << "the opponent's partner fought the player";
}

// The player's partner called in holds the opponent, and kicks it down while
// it is held: it is thrown, lands and gets up, and once the hold ends it
// comes to the player, who stands still, and strikes. (Put back to idle in
// mid-throw, it stayed in its knock-down figure, whose room kept it 1.2 off
// the player, out of reach, walking on the spot for good.)
TEST_F(VersusRun, AnOpponentKnockedDownWhileHeldGetsUpAndStillStrikesAPlayerWhoStandsStill) {
  const double floored = 31.0, released = 36.0;
  bool thrown = false, stoodUp = false, viewOnTheRig = true;
  double struckAt = 0.0;
  int hp = 0;
  std::vector<std::string> figures;
  onLook = [&] {
    eng::SceneObject* opponent = Named("Opponent1");
    auto* ai = opponent->GetComponent<game::EnemyAI>();
    const double now = eng::Time::time;
    viewOnTheRig = viewOnTheRig && game::PlayView::Find() != nullptr;
    if (now > floored && now < released) {
      thrown |= opponent->transform().position().y > 0.3f;
      stoodUp |= ai->enemyState == game::UNITSTATE::STANDUP;
    }
    const int playerHp =
        eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>()->CurrentHp;
    if (now > released + 1.0 && struckAt == 0.0 && playerHp < hp &&
        NameOf(game::CheatPartner::inflictorOfPlayer) == "Opponent1") {
      struckAt = now;
    }
    hp = playerHp;
    if (now > released + 1.0 && ai->enemyState == game::UNITSTATE::WALK) {
      const std::string figure =
          opponent->GetComponentInChildren<eng::Animator>()->GetCurrentAnimatorStateInfo().name;
      if (figures.empty() || figures.back() != figure) figures.push_back(figure);
    }
  };
  const std::string script = fmt::format(
      "at 29.5 hurt Player 80 Opponent1\nat 30 tap HelpButton\nat {} floor Opponent1 "
      "PlayerPartner\n{}at 50.1 quit\n",
      floored, Looks(29.6, 50.0, 0.05));
  ASSERT_EQ(Run(Match(1, 1, InOrder(script))), 0);
  EXPECT_TRUE(viewOnTheRig) << "the rules' view is the rig's here too";
  EXPECT_TRUE(thrown) << "held, it is still thrown";
  EXPECT_TRUE(stoodUp) << "and gets up before the hold ends";
  EXPECT_GT(struckAt, 0.0) << "within 13 s of the hold's end";
  for (const std::string& figure : figures) {
    EXPECT_EQ(figure.rfind("KnockDown", 0), std::string::npos) << "walks in " << figure;
  }
}

// A punch every half second: the opponent comes to the player.
std::string Punches(double from, double to) {
  std::string text;
  for (double t = from; t < to; t += 0.5) text += fmt::format("at {:.1f} press PUNCH\n", t);
  return text;
}

TEST_F(VersusRun, AMatchWonWithBothPartnersCalledInPaysTheWin) {
  Preset({{"cash", 1000}, {"unlocklevel", 3}, {"rateus", 3}, {"initialvalue", 1}});
  bool partnerCame = false;
  onLook = [&partnerCame] { partnerCame |= Shown("PlayerPartner"); };
  const std::string script =
      "at 28 strong 10\nat 29.5 hurt Player 80 Opponent3\n"
      "at 29.9 dump-state\nat 30 tap HelpButton\n" +
      Looks(30.1, 35.0, 0.5) + Punches(30.5, 58.0) + "at 82 dump-state\nat 82.1 quit\n";
  ASSERT_EQ(Run(Match(3, 2, InOrder(script))), 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 2u);
  const json& beforeHelp = d[0]["buttons"];
  EXPECT_NE(std::find(beforeHelp.begin(), beforeHelp.end(), "HelpButton"), beforeHelp.end())
      << beforeHelp;
  EXPECT_TRUE(partnerCame);
  EXPECT_TRUE(log.Contains("power Checker is : 80")) << "the opponent's partner came in";
  EXPECT_EQ(d[1]["screens"], json::array({"LevelComplete"}));
  EXPECT_EQ(d[1]["prefs"]["cash"], 1500);
  EXPECT_EQ(SavedFile()["cash"], 1500);
  EXPECT_EQ(SavedFile()["unlocklevel"], 3) << "a one-versus-one win unlocks no level";
}

// The career HUD stays hidden in one-versus-one, yet the wave sequencer is
// handed what it drives there: no set-up warnings, and the count it keeps
// still lands in the hidden text.
TEST_F(VersusRun, AMatchStartsWithoutSetUpWarnings) {
  std::string count = "none";
  bool countShown = true;
  onLook = [&] {
    if (eng::SceneObject* waiting = Named("PlayerReamingTExt")) {
      count = waiting->GetComponent<eng::Text>()->text;
      countShown = waiting->activeInHierarchy();
    }
  };
  ASSERT_EQ(Run(Match(2, 1, "at 11 look\nat 12 quit\n")), 0);
  std::vector<std::string> warnings;
  for (const auto& line : log.lines()) {
    if (line.level != eng::LogLevel::Info) warnings.push_back(line.text);
  }
  EXPECT_EQ(warnings, std::vector<std::string>{});
  EXPECT_EQ(count, "0");
  EXPECT_FALSE(countShown);
}

// Notes when the object it sits on comes and goes, in the order it happens.
struct Comings : eng::Component {
  static inline std::vector<std::pair<double, std::string>> seen;
  void OnEnable() override { seen.emplace_back(eng::Time::time, gameObject()->name + " on"); }
  void OnDisable() override { seen.emplace_back(eng::Time::time, gameObject()->name + " off"); }
};

struct IntroRun {
  std::vector<std::pair<double, std::string>> comings;
  std::vector<double> bells;
  json afterHandOver;
};

std::vector<std::string> NamesOf(const std::vector<std::pair<double, std::string>>& comings) {
  std::vector<std::string> names;
  for (const auto& c : comings) names.push_back(c.second);
  return names;
}

// SKIP ends the intro on the frame it is pressed, through every step the
// routine takes, in its order; the bell rings once; and the match it hands
// over to is the one an intro left to run hands over to.
TEST_F(VersusRun, SkipRunsEveryIntroStepAtOnceAndStartsTheSameMatch) {
  const auto run = [this](const std::string& script) {
    IntroRun r;
    onLook = [] {
      for (const char* name :
           {"Opponent2", "OpponentFigure2", "FighterFigure3", "CutsceneCamera", "HUD"}) {
        Named(name)->AddComponent<Comings>();
      }
      Comings::seen.clear();  // from here on, only what the intro changes
    };
    const fs::path trace =
        fs::temp_directory_path() / ("turnbuckle-" + std::to_string(::getpid()) + "-skip.txt");
    eng::HostOptions o = Match(2, 3, "at 0.1 look\n" + script);
    o.audioTraceFile = trace.string();
    EXPECT_EQ(Run(o), 0);
    r.bells = BellTimes(trace);
    fs::remove(trace);
    r.comings = Comings::seen;
    std::vector<json> d = Dumps();
    if (!d.empty()) r.afterHandOver = d.front();
    return r;
  };
  const IntroRun skipped = run("at 5 tap IntroSkipButton\nat 5.05 dump-state\nat 31 quit\n");
  const IntroRun whole = run("at 28.55 dump-state\nat 28.6 quit\n");

  const std::vector<std::string> steps{
      "Opponent2 off",      "OpponentFigure2 on", "OpponentFigure2 off", "FighterFigure3 on",
      "FighterFigure3 off", "CutsceneCamera off", "Opponent2 on",        "HUD on"};
  EXPECT_EQ(NamesOf(whole.comings), steps);
  ASSERT_EQ(NamesOf(skipped.comings), steps) << "and nothing more up to 31 s";
  // The tap's release, a couple of frames after its press, is the click.
  const double click = skipped.comings[2].first;
  EXPECT_NEAR(click, 5.0, 0.05);
  for (std::size_t i = 2; i < steps.size(); ++i) {
    EXPECT_DOUBLE_EQ(skipped.comings[i].first, click) << steps[i] << ": on the click's frame";
  }
  const auto later = [](const std::vector<double>& bells) {
    return std::count_if(bells.begin(), bells.end(), [](double t) { return t > 0.6; });
  };
  ASSERT_EQ(later(skipped.bells), 1) << "the bell rings once, at the skip, never at 28.5 s";
  EXPECT_NEAR(skipped.bells.back(), click, 1e-3);
  EXPECT_EQ(later(whole.bells), 1);

  const json& a = skipped.afterHandOver;
  const json& b = whole.afterHandOver;
  ASSERT_TRUE(a.contains("units") && b.contains("units"));
  EXPECT_EQ(a["GameConstants"], b["GameConstants"]);
  EXPECT_EQ(a["screens"], b["screens"]);
  EXPECT_EQ(a["buttons"], b["buttons"]) << "SKIP gone with the intro, the HUD's back";
  ASSERT_EQ(a["units"].size(), b["units"].size());
  for (std::size_t i = 0; i < a["units"].size(); ++i) {
    const json& ua = a["units"][i];
    const json& ub = b["units"][i];
    SCOPED_TRACE(ua["name"].get<std::string>());
    for (const char* key : {"name", "tag", "state", "hp", "maxHp"}) EXPECT_EQ(ua[key], ub[key]);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(ua["position"][axis].get<double>(), ub["position"][axis].get<double>(), 0.1);
    }
  }
}

// The intro camera plays the shot list from the moment each figure shows: it
// glides within a shot, cuts at the move, and the crowd is up on its cues.
TEST_F(VersusRun, TheIntroCameraPlaysEachFiguresShotsAndTheCrowdRisesOnCue) {
  struct Look {
    double time;
    glm::vec3 eye;
    float excitement;
  };
  std::vector<Look> looks;
  onLook = [&] {
    eng::SceneObject* camera = Named("CutsceneCamera");
    auto* crowd = eng::FindObjectOfType<game::LivingCrowd>();
    looks.push_back({eng::Time::time, camera->transform().position(),
                     crowd ? crowd->excitement() : -1.0f});
  };
  std::string script = InOrder(Looks(0.1, 27.0, 0.1) + "at 5.48 look\nat 5.53 look\nat 27.2 quit\n");
  ASSERT_EQ(Run(Match(2, 3, script)), 0);
  const game::IntroShotData shots = game::IntroShotData::Load();
  const glm::vec3 stage = game::VersusData::Load().intro.figureAt;
  const auto at = [&](double t) {
    return *std::min_element(looks.begin(), looks.end(), [t](const Look& a, const Look& b) {
      return std::abs(a.time - t) < std::abs(b.time - t);
    });
  };
  // The opponent's figure shows at 0.5 s, the fighter's at 16.5 s.
  for (double t : {3.0, 7.0, 10.0, 14.0}) {
    const glm::vec3 want = stage + shots.opponent.At(static_cast<float>(at(t).time - 0.5)).eye;
    EXPECT_LT(glm::distance(at(t).eye, want), 0.1f) << "at " << t;
  }
  for (double t : {18.0, 23.0, 26.0}) {
    const glm::vec3 want = stage + shots.fighter.At(static_cast<float>(at(t).time - 16.5)).eye;
    EXPECT_LT(glm::distance(at(t).eye, want), 0.1f) << "at " << t;
  }
  EXPECT_LT(glm::distance(at(3.0).eye, at(3.1).eye), 0.3f) << "within a shot it glides";
  EXPECT_GT(glm::distance(at(5.48).eye, at(5.53).eye), 1.0f) << "a cut as the move starts";
  EXPECT_GT(at(1.5).excitement, 0.5f) << "the crowd up as the opponent shows";
  EXPECT_GT(at(21.8).excitement, 0.5f) << "and at the fighter's move";
}

}  // namespace
}  // namespace frontendtest
