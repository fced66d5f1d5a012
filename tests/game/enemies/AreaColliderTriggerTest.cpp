/*
 * Walks tagged bodies into a wave's area and checks that the exact tag "Player" alone uses it up
 * and starts the wave waiting behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/WaveFixture.h"

namespace {

using game_testing::WaveFixture;

class AreaColliderTriggerTest : public WaveFixture {};

TEST_F(AreaColliderTriggerTest, OnlyThePlayerStartsTheWaveAndTheAreaFiresOnce) {
  MakeServices();
  std::vector<eng::SceneObject*> first = MakeOpponents(1);
  std::vector<eng::SceneObject*> second = MakeOpponents(1, 8.0f);
  eng::BoxCollider* area = MakeArea("Area");
  MakeSequencer({Wave(first), Wave(second, area)});
  Frames();
  Kill(first[0]);
  ASSERT_TRUE(area->gameObject()->activeSelf());
  // A Ref turns false once its object is destroyed, which is how the tests see that the area was
  // used; the raw area pointer would dangle by then.
  eng::Ref<eng::SceneObject> areaObject = area->gameObject();
  const glm::vec3 inside = area->transform().position();
  const glm::vec3 outside(-40.0f, 1.0f, 0.0f);

  for (const char* tag : {"Enemy", "Untagged", "player"}) {
    SCOPED_TRACE(tag);
    Walk(tag, inside);
    EXPECT_TRUE(areaObject);
    EXPECT_FALSE(second[0]->activeSelf());
    // Leaving again makes the next tag's walk a fresh entry.
    Walk(tag, outside);
  }
  Walk("Player", inside);
  EXPECT_FALSE(areaObject);
  EXPECT_TRUE(second[0]->activeSelf());
}

TEST_F(AreaColliderTriggerTest, WithoutASequencerThePlayerStillUsesTheAreaUp) {
  MakeServices();
  eng::BoxCollider* area = MakeArea("Area");
  area->gameObject()->SetActive(true);
  area->gameObject()->AddComponent<game::AreaColliderTrigger>();
  eng::Ref<eng::SceneObject> areaObject = area->gameObject();
  Walk("Player", area->transform().position());
  EXPECT_FALSE(areaObject);
}

}  // namespace
