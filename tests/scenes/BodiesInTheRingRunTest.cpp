#include <fmt/format.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FrontendRun.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/PropTemplates.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/DownedBody.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/UNITSTATE.h"
#include "game/fighters/UnitState.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace bodies_in_the_ring {
namespace {

// The level's first arrival, the one in the ring from the start.
constexpr const char* kArrival = "Ramp2";

eng::SceneObject* Player() {
  return eng::SceneObject::FindWithTag("Player");
}
eng::SceneObject* Arrival() {
  return eng::SceneObject::Find(kArrival);
}

void Place(eng::SceneObject* unit, float x, float z) {
  auto* body = unit->GetComponent<eng::Rigidbody>();
  body->SetPosition({x, 0.02f, z});
  body->SetVelocity(glm::vec3(0.0f));
}

// Where the figure is drawn: every joint of its skeleton.
std::vector<glm::vec3> Joints(eng::SceneObject* unit) {
  std::vector<glm::vec3> at;
  auto* skeleton = unit->GetComponentInChildren<eng::Skeleton>();
  for (std::size_t i = 0; skeleton && i < skeleton->jointCount(); ++i) {
    at.push_back(skeleton->joint(i)->position());
  }
  return at;
}

// What the figure shows, by its animator's state.
bool Playing(eng::SceneObject* unit, std::initializer_list<std::string_view> states) {
  auto* animator = unit->GetComponentInChildren<eng::Animator>();
  const eng::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo();
  return std::any_of(states.begin(), states.end(),
                     [&](std::string_view state) { return now.IsName(state); });
}
bool Lies(eng::SceneObject* unit) {
  return Playing(unit, {"KnockDownEnd", "GroundHit"});
}
bool ThrownOrLying(eng::SceneObject* unit) {
  return Lies(unit) || Playing(unit, {"KnockDownUp", "KnockDownDown"});
}

// A career fight in the real "Game" scene: "knock WHO X Z FROM" stands the
// player or the level's first arrival at (X, Z) and knocks it down away from
// (FROM, Z), where the player stands to throw the arrival; "place-player X Z"
// stands the player elsewhere; "look" runs the test's own check. The
// arrival climbs in through the ropes over the first second after the
// objective's OK at 0.2 s, and takes no blow on the way: knocks come later.
class BodiesRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    auto& table = eng::ScriptCommandTable::Game();
    const auto any = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("knock", any, [this](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      const bool player = c.args[0] == "player";
      eng::SceneObject* victim = player ? Player() : Arrival();
      const float z = std::stof(c.args[2]), from = std::stof(c.args[3]);
      Place(victim, std::stof(c.args[1]), z);
      // The player is thrown by a stand-in, which leaves the arrival where it is.
      eng::SceneObject* attacker = Player();
      if (player) {
        attacker = eng::SceneManager::GetActiveScene().CreateObject("Thrower");
        attacker->transform().SetPosition({from, 0.0f, z});
      } else {
        Place(attacker, from, z);
      }
      game::DamageObject blow(1, attacker);
      blow.knockDown = true;
      if (player) {
        victim->GetComponent<game::PlayerCombat>()->Hit(blow);
      } else {
        victim->GetComponent<game::EnemyAI>()->Hit(blow);
      }
      knocked = victim;
    });
    table.Register("place-player", any, [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      Place(Player(), std::stof(c.args[0]), std::stof(c.args[1]));
    });
    table.Register("look", any,
                   [this](const eng::ScriptCommand&, eng::ScriptRunner&) { onLook(); });
  }
  void TearDown() override {
    for (const char* verb : {"knock", "place-player", "look"})
      eng::ScriptCommandTable::Game().Unregister(verb);
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }

  int RunLevelOne(const std::string& lines, double until) {
    game::GameConstants::mode = 0;
    game::GameConstants::levelNo = 1;
    // The test's lines first among those due together, then the looks.
    std::vector<std::pair<double, std::string>> timed{{0.2, "at 0.2 dismiss-objective"}};
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
      timed.emplace_back(std::stod(line.substr(3)), line);
    for (int i = 50; i < until * 50; ++i)
      timed.emplace_back(i / 50.0, fmt::format("at {:.2f} look", i / 50.0));
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string script;
    for (const auto& [time, line] : timed) script += line + "\n";
    script += fmt::format("at {:.2f} quit\n", until);
    eng::HostOptions options = Headless(script);
    options.firstScene = "Game";
    return Run(options);
  }

  eng::SceneObject* knocked = nullptr;
  std::function<void()> onLook = [] {};
};

struct Throw {
  const char* name;
  const char* who;
  float x, z, from;
};

class ThrownAgainstTheRing : public BodiesRun, public ::testing::WithParamInterface<Throw> {};

// However near the ropes or a corner post a fighter is knocked down, it
// flies and lies inside them: no part of its figure is beyond the ropes.
TEST_P(ThrownAgainstTheRing, AKnockedDownFighterLiesInsideTheRopes) {
  const Throw& t = GetParam();
  float farX = 0.0f, farZ = 0.0f;
  int lying = 0;
  onLook = [&] {
    if (!knocked || !ThrownOrLying(knocked)) return;
    lying += Lies(knocked);
    for (const glm::vec3& j : Joints(knocked)) {
      farX = std::max(farX, std::abs(j.x));
      farZ = std::max(farZ, std::abs(j.z));
    }
  };
  ASSERT_EQ(RunLevelOne(fmt::format("at 1.5 knock {} {} {} {}\n", t.who, t.x, t.z, t.from), 4.0),
            0);
  ASSERT_GT(lying, 10) << "the figure lay on the mat";
  EXPECT_LT(farX, game::ArenaBuilder::kRingHalfX);
  EXPECT_LT(farZ, game::ArenaBuilder::kRingHalfZ);
}

INSTANTIATE_TEST_SUITE_P(
    RopesAndPosts, ThrownAgainstTheRing,
    ::testing::Values(Throw{"PlayerAtTheRightRopes", "player", 2.5f, 0.0f, 1.5f},
                      Throw{"PlayerAtTheLeftRopes", "player", -2.5f, 0.5f, -1.5f},
                      Throw{"PlayerIntoTheBackPost", "player", -2.5f, -2.1f, -1.5f},
                      Throw{"OpponentAtTheRightRopes", "opponent", 2.5f, 0.0f, 1.5f},
                      Throw{"OpponentIntoTheFrontPost", "opponent", -2.5f, 2.1f, -1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Thrown so that it comes down on the corner's crate, the player slides off
// it onto the mat, lands and gets up: the knock-down waits for the ground
// and would wait for ever up there.
TEST_F(BodiesRun, AFighterThrownOntoACrateSlidesOffItOntoTheMatAndGetsUp) {
  std::vector<game::UNITSTATE> states;
  float last = 0.0f;
  onLook = [&] {
    eng::SceneObject* player = Player();
    states.push_back(player->GetComponent<game::UnitState>()->currentState);
    last = player->transform().position().y;
  };
  ASSERT_EQ(RunLevelOne("at 1 knock player 0.9 -1.3 -0.1\n", 6.0), 0);
  ASSERT_NE(std::find(states.begin(), states.end(), game::UNITSTATE::KNOCKDOWN), states.end())
      << "the player was knocked down";
  EXPECT_NE(states.back(), game::UNITSTATE::KNOCKDOWN) << "it landed and got up";
  EXPECT_NEAR(last, 0.0f, 0.05f) << "on the mat";
}

struct Crossing {
  const char* name;
  float from;   // where the player stands once the opponent is down
  float stick;  // and the stick that walks it straight at the body (+1 toward -X)
};

class WalkingAcrossABody : public BodiesRun, public ::testing::WithParamInterface<Crossing> {};

// The opponent is knocked down in the middle of the ring; the player walks
// at it along the fight's axis, from its feet or its head. While it lies, the
// player stands beside it on the mat, never on any part of it.
TEST_P(WalkingAcrossABody, NobodyStandsOnADownedFighter) {
  const Crossing& c = GetParam();
  float nearest = 10.0f, highest = -1.0f, shoved = 0.0f;
  int lying = 0;
  std::optional<glm::vec3> slid;
  onLook = [&] {
    if (!knocked || !Lies(knocked)) return;
    ++lying;
    // Where its slide brought it to rest.
    const glm::vec3 at = knocked->transform().position();
    const float speed = glm::length(knocked->GetComponent<eng::Rigidbody>()->velocity());
    if (!slid && speed < 0.01f) slid = at;
    if (slid) shoved = std::max(shoved, glm::distance(at, *slid));
    const glm::vec3 p = Player()->transform().position();
    highest = std::max(highest, p.y);
    for (const glm::vec3& j : Joints(knocked)) {
      nearest = std::min(nearest, glm::length(glm::vec2(j.x - p.x, j.z - p.z)));
    }
  };
  const std::string lines = fmt::format(
      "at 1.5 knock opponent -2.5 0 -3.5\nat 2.5 place-player {} 0\nat 2.55 stick {} 0 for 2\n",
      c.from, c.stick);
  ASSERT_EQ(RunLevelOne(lines, 4.5), 0);
  ASSERT_GT(lying, 30) << "the opponent lay on the mat";
  // The player's capsule has a radius of 0.3.
  EXPECT_GT(nearest, 0.3f) << "a part of the lying figure under the player";
  EXPECT_LT(highest, 0.05f) << "the player stays on the mat";
  EXPECT_LT(shoved, 0.1f) << "nor does it shove the body along the mat";
}

INSTANTIATE_TEST_SUITE_P(FromEitherEnd, WalkingAcrossABody,
                         ::testing::Values(Crossing{"FromTheRopesSide", 3.2f, 1.0f},
                                           Crossing{"FromTheMiddle", -1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the tag partners wait to be sent in: a fighter thrown down there lies
// within the ropes and clear of every prop, so a partner never enters
// standing in a crate or on a weapon.
TEST_F(BodiesRun, TheTagPartnersWaitWithRoomClearOfTheRopesAndProps) {
  std::vector<std::string> crowded;
  int homes = 0;
  onLook = [&] {
    const glm::vec3 room = game::DownedBody::kLyingSize * 0.5f;
    const int solid = eng::LayerMask::GetMask("Environment", "DestroyableObject",
                                              game::PropTemplates::kPickupLayer);
    for (const auto& o : eng::SceneManager::GetActiveScene().objects()) {
      if (o->name.find("PartnerHome") == std::string::npos) continue;
      ++homes;
      // Clear of the mat it stands on: from just above it.
      const glm::vec3 centre = o->transform().position() + glm::vec3(0.0f, 0.1f + room.y, 0.0f);
      for (eng::Collider* c :
           eng::Physics::OverlapBox(centre, room, glm::quat(1, 0, 0, 0), solid)) {
        crowded.push_back(o->name + " by " + c->gameObject()->name);
      }
    }
  };
  game::GameConstants::mode = 1;
  game::GameConstants::onevsoneobject = 1;
  eng::HostOptions options = Headless("at 1 look\nat 1.1 quit\n");
  options.firstScene = "Game";
  ASSERT_EQ(Run(options), 0);
  EXPECT_EQ(homes, 4) << "the player's partner and each opponent's";
  EXPECT_THAT(crowded, ::testing::IsEmpty());
}

}  // namespace
}  // namespace bodies_in_the_ring
}  // namespace frontendtest
