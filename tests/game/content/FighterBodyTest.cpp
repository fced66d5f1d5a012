#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Skeleton.h"
#include "game/content/FighterBody.h"
#include "game/content/FighterCostume.h"
#include "game/content/FighterFigureDetail.h"
#include "game/content/FighterRoster.h"
#include "game/content/OpponentData.h"

namespace game {
namespace {

const std::filesystem::path kBodyData = TURNBUCKLE_DATA_DIR;

// The layout's rest positions in the figure's frame, for a 1.8 m figure.
std::vector<glm::vec3> Rest() {
  std::vector<glm::vec3> rest;
  for (const auto& joint : eng::Skeleton::HumanoidLayout()) {
    rest.push_back(joint.offset + (joint.parent < 0 ? glm::vec3(0.0f) : rest[joint.parent]));
  }
  return rest;
}

// One mesh, every vertex on at most four joints of the layout with weights
// adding up to 1; the figure stands on the mat, as tall as its look.
TEST(FighterBody, OneSkinnedMeshOnTheLayoutsJointsStandingOnTheMat) {
  const auto levels = FighterFigureDetail::Load(kBodyData / FighterFigureDetail::kFileName).body;
  ASSERT_EQ(levels.size(), 3u);
  FighterLook look;
  const std::shared_ptr<eng::Mesh> body = FighterBody::Build(Rest(), look, levels);
  ASSERT_TRUE(body->skinned());
  EXPECT_EQ(body->bindPoses.size(), eng::Skeleton::HumanoidLayout().size());
  ASSERT_EQ(body->weights.size(), body->positions.size());
  ASSERT_EQ(body->colors.size(), body->positions.size());
  for (std::size_t i = 0; i < body->positions.size(); ++i) {
    const glm::vec4 w = body->weights[i];
    ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-5f) << i;
    for (int k = 0; k < 4; ++k) ASSERT_LT(body->joints[i][k], 17) << i;
  }
  EXPECT_NEAR(body->boundsMin().y, 0.0f, 0.01f) << "soles on the mat";
  EXPECT_NEAR(body->boundsMax().y, 1.8f, 0.03f) << "the top of the head";
  EXPECT_GT(body->skinReach, 0.1f);
  EXPECT_LT(body->skinReach, 0.5f);
  // Each stand-in is lighter than the mesh before it.
  const eng::Mesh* level = body.get();
  int count = 1;
  while (level->distant) {
    EXPECT_LT(level->distant->triangleCount(), level->triangleCount());
    EXPECT_TRUE(level->distant->skinned());
    EXPECT_GT(level->distantBelowPixels, 0.0f);
    level = level->distant.get();
    ++count;
  }
  EXPECT_EQ(count, 3);
}

// The fists are the hands' alone, so a blow's fist is drawn where the hand
// joint is; the head's features are the head's.
TEST(FighterBody, FistsFollowTheHandsAndTheFaceTheHead) {
  const std::vector<glm::vec3> rest = Rest();
  const std::shared_ptr<eng::Mesh> body = FighterBody::BuildLevel(rest, FighterLook{}, 12, 2, true);
  const int handL = eng::Skeleton::HumanoidLayout().size() > 7 ? 7 : -1;
  int nearHand = 0, onHand = 0;
  for (std::size_t i = 0; i < body->positions.size(); ++i) {
    const glm::vec3 p = body->positions[i];
    // Below the wrist, on the fist's outer half (the thigh reaches the inner
    // one at rest): nothing but the fist.
    if (p.y < rest[handL].y && p.y > rest[handL].y - 0.12f && p.x < rest[handL].x - 0.005f &&
        p.x > rest[handL].x - 0.06f) {
      ++nearHand;
      onHand += body->joints[i].x == handL && body->weights[i].x == 1.0f;
    }
    if (p.y > 1.6f && p.z > 0.09f) {
      EXPECT_EQ(body->joints[i].x, 4) << "face vertex " << i;
    }
  }
  EXPECT_GT(nearHand, 0);
  EXPECT_EQ(onHand, nearHand);
}

// The costume keys are optional; present, each must be sound.
TEST(FighterCostume, OptionalKeysReadOrSayWhatIsWrong) {
  FighterLook look;
  EXPECT_EQ(FighterCostume::Read(nlohmann::json::object(), look), "");
  EXPECT_EQ(look.attire, "trunks");
  EXPECT_EQ(FighterCostume::Read({{"attire", "singlet"}, {"belly", 0.5}, {"mask", true},
                                  {"hairColour", {0.1, 0.2, 0.3}}},
                                 look),
            "");
  EXPECT_EQ(look.attire, "singlet");
  EXPECT_FLOAT_EQ(look.belly, 0.5f);
  EXPECT_TRUE(look.mask);
  struct Case {
    nlohmann::json doc;
    const char* starts;
  };
  const Case cases[] = {
      {{{"attire", "kilt"}}, "attire: expected one of"},
      {{{"belly", 3}}, "belly: expected a number"},
      {{{"muscle", "big"}}, "muscle: expected a number"},
      {{{"mask", 1}}, "mask: expected true or false"},
      {{{"hairColour", {1, 2}}}, "hairColour: expected three numbers"},
      {{{"beard", "moustache"}}, "beard: expected one of"},
  };
  for (const Case& c : cases) {
    FighterLook kept;
    kept.attire = "tights";
    const std::string why = FighterCostume::Read(c.doc, kept);
    EXPECT_EQ(why.rfind(c.starts, 0), 0u) << c.doc.dump() << " -> " << why;
    EXPECT_EQ(kept.attire, "tights") << "a bad look is left as it was";
  }
}

// Every fighter of the shop tells apart from the others, and no opponent's
// look (the one-versus-one opponents, their partners in swapped colours, the
// wave palette) resembles any fighter the player may wear.
TEST(FighterCostume, ShippedLooksNeverCopyThePlayers) {
  const auto roster = FighterRoster::LoadFile(kBodyData / FighterRoster::kFileName);
  ASSERT_TRUE(roster);
  ASSERT_EQ(roster->fighters.size(), 4u);
  std::vector<FighterLook> opponents;
  for (const auto& o : roster->opponents) {
    opponents.push_back(o.look);
    FighterLook partner = o.look;
    std::swap(partner.primary, partner.secondary);
    opponents.push_back(partner);
  }
  const OpponentData data = OpponentData::Load(kBodyData / OpponentData::kFileName);
  opponents.insert(opponents.end(), data.palette.begin(), data.palette.end());
  ASSERT_GE(opponents.size(), 12u);
  for (std::size_t i = 0; i < roster->fighters.size(); ++i) {
    for (std::size_t j = i + 1; j < roster->fighters.size(); ++j)
      EXPECT_FALSE(FighterCostume::Resembles(roster->fighters[i].look, roster->fighters[j].look))
          << i << " and " << j;
    for (std::size_t k = 0; k < opponents.size(); ++k)
      EXPECT_FALSE(FighterCostume::Resembles(roster->fighters[i].look, opponents[k]))
          << "fighter " << i << ", opponent look " << k;
  }
}

}  // namespace
}  // namespace game
