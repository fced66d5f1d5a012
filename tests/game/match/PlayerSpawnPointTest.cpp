/*
 * Checks which fighter PlayerSpawnPoint puts into a scene and in what state. LoadSpawn builds a
 * scene with one spawn point and a roster of either four templates or none. The global carNo picks
 * from the roster, unless Player1Prefab names a template to use instead; both must be set before
 * LoadSpawn, since the spawn happens during the load. A number that matches no template leads to a
 * single log message and no fighter.
 */
#include "game/match/PlayerSpawnPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/GlobalPlayerData.h"
#include "game/match/MatchSceneFixture.h"
#include "game/state/GameConstants.h"

namespace {

using game::GameConstants;
using game::GlobalPlayerData;
using game::HealthSystem;
using game::PlayerSpawnPoint;

// Has to match the logged text exactly, including the two spaces before the last word.
const char* const kMissing = "Please assign a default player prefab in the  playerSpawnPoint";

// Four fighters, each named after its number, holding 20 of 30 health.
const std::vector<eng::SceneTemplate>& Fighters() {
  // Spawn points keep raw pointers to these elements. A static vector that is not changed once
  // built keeps those pointers valid across scenes and tests.
  static const std::vector<eng::SceneTemplate> fighters = [] {
    std::vector<eng::SceneTemplate> out;
    for (int i = 1; i <= 4; ++i) {
      out.push_back({"Fighter" + std::to_string(i), [](eng::SceneObject& root) {
                       root.tag = "Player";
                       auto* health = root.AddComponent<HealthSystem>();
                       // Neither 30 nor 20 is the 100 expected after a spawn, so full health
                       // proves that the spawn point wrote both fields.
                       health->MaxHp = 30;
                       health->CurrentHp = 20;
                     }});
    }
    return out;
  }();
  return fighters;
}

class PlayerSpawnPointTest : public game_testing::MatchSceneFixture {
 protected:
  void TearDown() override {
    // A test may leave this pointing at a template local to its own body, which no longer exists
    // when TearDown runs.
    GlobalPlayerData::Player1Prefab = nullptr;
    MatchSceneFixture::TearDown();
  }
  PlayerSpawnPoint* LoadSpawn(bool withTemplates = true) {
    PlayerSpawnPoint* made = nullptr;
    Load([&](eng::Scene& s) {
      eng::SceneObject* point = s.CreateObject("PlayerSpawnPoint");
      // Away from the origin, so a fighter left at a default position would be noticed.
      point->transform().SetPosition({2.0f, 0.0f, -1.0f});
      made = point->AddComponent<PlayerSpawnPoint>();
      if (withTemplates) {
        // Iterates by reference, since the address of a loop copy would dangle after its turn.
        for (const auto& f : Fighters()) made->Player.push_back(&f);
      }
    });
    return made;
  }
};

// carNo counts from 1 while the roster is indexed from 0, so carNo 3 selects Player[2], which is
// Fighter3.
struct CarCase {
  int carNo;
  const char* spawned;
};

class PlayerSpawnCarTest : public PlayerSpawnPointTest,
                           public testing::WithParamInterface<CarCase> {};

TEST_P(PlayerSpawnCarTest, SpawnsTheChosenFighterAtThePointWithFullHealth) {
  GameConstants::carNo = GetParam().carNo;
  PlayerSpawnPoint* point = LoadSpawn();
  // Stops here if nothing was spawned, because the lines below dereference the reference.
  ASSERT_TRUE(point->player);
  EXPECT_EQ(point->player->name, GetParam().spawned);
  EXPECT_EQ(point->defaultPlayerPrefab->name, GetParam().spawned);
  EXPECT_EQ(point->player->transform().position(), glm::vec3(2.0f, 0.0f, -1.0f));
  auto* health = point->player->GetComponent<HealthSystem>();
  EXPECT_EQ(health->MaxHp, 100);
  EXPECT_EQ(health->CurrentHp, 100);
  EXPECT_EQ(scene().FindWithTag("Player"), point->player.get());
}

INSTANTIATE_TEST_SUITE_P(Cars, PlayerSpawnCarTest,
                         testing::Values(CarCase{1, "Fighter1"}, CarCase{3, "Fighter3"},
                                         CarCase{4, "Fighter4"}),
                         [](const auto& info) { return info.param.spawned; });

TEST_F(PlayerSpawnPointTest, GlobalTemplateIsSpawnedInsteadOfTheChosenOne) {
  eng::SceneTemplate special{"Special",
                             [](eng::SceneObject& root) { root.AddComponent<HealthSystem>(); }};
  GlobalPlayerData::Player1Prefab = &special;
  GameConstants::carNo = 2;
  PlayerSpawnPoint* point = LoadSpawn();
  ASSERT_TRUE(point->player);
  EXPECT_EQ(point->player->name, "Special");
  EXPECT_EQ(point->player->GetComponent<HealthSystem>()->CurrentHp, 100);
  // carNo 2 is a valid choice, so a single HealthSystem shows that the global template replaced
  // Fighter2 and was not added beside it.
  EXPECT_EQ(CountOf<HealthSystem>(), 1);
}

// The ways to end up without a template: a valid number with an empty roster, 5 with only four
// entries, and 0, which is one below the first.
struct MissingCase {
  const char* label;
  bool withTemplates;
  int carNo;
};

class PlayerSpawnMissingTest : public PlayerSpawnPointTest,
                               public testing::WithParamInterface<MissingCase> {};

TEST_P(PlayerSpawnMissingTest, NoTemplateLogsTheMessageAndSpawnsNothing) {
  GameConstants::carNo = GetParam().carNo;
  PlayerSpawnPoint* point = LoadSpawn(GetParam().withTemplates);
  EXPECT_FALSE(point->player);
  EXPECT_EQ(log.Count(kMissing), 1);
  EXPECT_EQ(CountOf<HealthSystem>(), 0);
  // Runs a few more frames to show that the spawn point copes with having no player after the
  // load.
  Step(3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSpawnMissingTest,
                         testing::Values(MissingCase{"EmptyRoster", false, 1},
                                         MissingCase{"PastTheRoster", true, 5},
                                         MissingCase{"BelowTheRoster", true, 0}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
