/*
 * Checks when the crowd cheers by writing fighter states by hand and counting the trace entries of
 * the Roar source. The fixture builds one CrowdReaction, a player and two opponents, found by
 * their tags. A test puts a fighter into a lying state, steps the engine and compares the count.
 * Cheers are kept apart by a quiet time, so the gaps between steps matter as much as the states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "game/audio/AudioFixture.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/UnitState.h"
#include "game/presentation/CrowdReaction.h"

namespace {

using game::UNITSTATE;

class CrowdReactionTest : public game_testing::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    eng::SceneObject* roar = Create("Roar");
    auto* source = roar->AddComponent<eng::AudioSource>();
    source->clip = MakeClip("Cheer");
    roar->AddComponent<game::CrowdReaction>()->cheer = source;
    eng::SceneObject* p = Create("Hero");
    p->tag = "Player";
    player = p->AddComponent<game::UnitState>();
    // Tests address these by index: 0 is Brute and 1 is Goon.
    for (const char* name : {"Brute", "Goon"}) {
      eng::SceneObject* e = Create(name);
      e->tag = "Enemy";
      enemies.push_back(e->AddComponent<game::EnemyActions>());
    }
  }

  game::UnitState* player = nullptr;
  std::vector<game::EnemyActions*> enemies;
};

// A fall or a finish is cheered once, and not again while the crowd is still
// roaring at the one before; standing up and falling again is a new fall.
TEST_F(CrowdReactionTest, TheCrowdRoarsWhenAFighterGoesDownAtMostOnceInAWhile) {
  // The cheer at 1.0 keeps the crowd quiet for Goon's death at 2.0. That fall is lost and not
  // saved for later: nothing is added at 3.0, and 4.0 and 7.0 add one cheer each for their own
  // falls.
  const struct {
    double at;
    const char* what;
    int cheers;  // heard so far
  } steps[] = {{0.5, "nobody down", 0},
               {1.0, "Brute knocked down", 1},
               {1.5, "Brute on the ground", 1},
               {2.0, "Goon dies, too soon after", 1},
               {3.0, "Brute stands", 1},
               {4.0, "Brute knocked down again", 2},
               {7.0, "the player knocked down", 3},
               {10.0, "all still lying", 3}};
  for (const auto& step : steps) {
    // The table holds absolute times while StepSeconds takes a duration, so the difference also
    // absorbs the extra Step made in each round.
    StepSeconds(step.at - eng::Time::time);
    const std::string what = step.what;
    if (what == "Brute knocked down" || what == "Brute knocked down again") {
      enemies[0]->enemyState = UNITSTATE::KNOCKDOWN;
    }
    // Moving from knocked down to grounded is still the same fall, so it must not count as a new
    // one.
    if (what == "Brute on the ground") enemies[0]->enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    if (what == "Goon dies, too soon after") enemies[1]->enemyState = UNITSTATE::DEATH;
    if (what == "Brute stands") enemies[0]->enemyState = UNITSTATE::STANDUP;
    if (what == "the player knocked down") player->currentState = UNITSTATE::KNOCKDOWN;
    Step();
    EXPECT_EQ(heard("Roar").size(), static_cast<std::size_t>(step.cheers)) << step.what;
  }
  for (const std::string& h : heard("Roar")) EXPECT_EQ(h, "Cheer oneshot");
}

// Only a fighter counts: an active object tagged "Player" or "Enemy" with an
// opponent body or a player's state; the body speaks for an object with both.
TEST_F(CrowdReactionTest, OnlyActiveTaggedFightersAreWatched) {
  const struct {
    const char* what;
    const char* tag;
    bool active;
    bool body;        // an opponent body, lying
    bool state;       // a player's state, lying
    bool bodyStands;  // with both: the body is standing
    bool cheered;
  } cases[] = {
      {"an opponent", "Enemy", true, true, false, false, true},
      {"the player's state on an opponent", "Enemy", true, false, true, false, true},
      {"an untagged body", "Untagged", true, true, false, false, false},
      {"a body tagged otherwise", "Respawn", true, true, false, false, false},
      {"a switched-off opponent", "Enemy", false, true, false, false, false},
      {"a standing body over a lying state", "Player", true, true, true, true, false},
  };
  for (const auto& c : cases) {
    eng::SceneObject* unit = Create("Extra");
    unit->tag = c.tag;
    if (c.body) {
      auto* body = unit->AddComponent<game::EnemyActions>();
      body->enemyState = c.bodyStands ? UNITSTATE::IDLE : UNITSTATE::DEATH;
    }
    if (c.state) unit->AddComponent<game::UnitState>()->currentState = UNITSTATE::KNOCKDOWN;
    unit->SetActive(c.active);
    // The trace keeps growing from case to case, so only the difference shows what this unit
    // caused.
    const std::size_t before = heard("Roar").size();
    StepSeconds(0.1);
    EXPECT_EQ(heard("Roar").size() - before, c.cheered ? 1u : 0u) << c.what;
    eng::Destroy(unit);
    // The wait lets the quiet time after a cheer run out. Otherwise the next case could stay
    // silent for the wrong reason.
    StepSeconds(3.0);
  }
}

TEST_F(CrowdReactionTest, CheeringDrawsNoRandomNumber) {
  eng::Random::Seed(7);
  enemies[0]->enemyState = UNITSTATE::DEATH;
  StepSeconds(1.0);
  // If no cheer had sounded, the equal draws below would prove nothing.
  ASSERT_EQ(heard("Roar").size(), 1u);
  const float after = eng::Random::value();
  eng::Random::Seed(7);
  EXPECT_EQ(eng::Random::value(), after);
}

}  // namespace
