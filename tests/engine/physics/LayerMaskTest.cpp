/*
 * Checks the layer table behind collision filtering: names to numbers and back, names to bit
 * masks, and the matrix that says which layers collide. Table and matrix are static, so the
 * fixture restores the defaults before and after each test, and a test may name a slot or ignore a
 * pair without undoing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/physics/LayerMask.h"

namespace eng {
namespace {

class LayerMaskTest : public ::testing::Test {
 protected:
  LayerMaskTest() { LayerMask::RestoreDefaults(); }
  ~LayerMaskTest() override { LayerMask::RestoreDefaults(); }
};

TEST_F(LayerMaskTest, NamedLayersHaveTheirNumbers) {
  struct Named {
    const char* name;
    int layer;
  };
  for (Named n : std::vector<Named>{{"Default", 0},
                                    {"Player", 8},
                                    {"Enemy", 9},
                                    {"DestroyableObject", 10},
                                    {"Environment", 11}}) {
    EXPECT_EQ(LayerMask::NameToLayer(n.name), n.layer) << n.name;
    EXPECT_EQ(LayerMask::LayerToName(n.layer), n.name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // Layer 20 is a valid slot without a name and 40 lies beyond the 32 layers; both give an empty
  // string.
  EXPECT_EQ(LayerMask::LayerToName(20), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, GetMaskSetsTheNamedBits) {
  EXPECT_EQ(LayerMask::GetMask("Enemy", "DestroyableObject"), (1 << 9) | (1 << 10));
  EXPECT_EQ(LayerMask::GetMask("Default"), 1);
  LayerMask mask = LayerMask::GetMask("Player", "Environment");
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_TRUE(mask.Contains(11));
  EXPECT_FALSE(mask.Contains(9));
  // Layers outside 0 to 31 are in no mask, not even the full one. Shifting a 32-bit value by -1 or
  // 32 would be undefined, so the range has to be tested before the shift.
  EXPECT_FALSE(mask.Contains(-1));
  EXPECT_FALSE(LayerMask(LayerMask::kEverything).Contains(32));
}

TEST_F(LayerMaskTest, UnknownNameAddsNothingAndIsLogged) {
  LogCapture log;
  // The unknown name adds no bit and the known one still counts, so the mask is 512.
  EXPECT_EQ(LayerMask::GetMask("Enemy", "Enemies"), 1 << 9);
  EXPECT_TRUE(log.Contains("unknown layer name: Enemies"));
}

TEST_F(LayerMaskTest, FreeSlotsCanBeNamed) {
  LayerMask::SetLayerName(12, "Pickups");
  EXPECT_EQ(LayerMask::NameToLayer("Pickups"), 12);
  EXPECT_EQ(LayerMask::GetMask("Pickups"), 1 << 12);
  LayerMask::RestoreDefaults();
  EXPECT_EQ(LayerMask::NameToLayer("Pickups"), -1);
}

TEST_F(LayerMaskTest, IgnoredPairsGoBothWays) {
  EXPECT_TRUE(LayerMask::LayersCollide(8, 9));
  int version = LayerMask::matrixVersion();
  LayerMask::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(LayerMask::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(LayerMask::LayersCollide(8, 9));
  EXPECT_TRUE(LayerMask::LayersCollide(8, 8));
  EXPECT_NE(LayerMask::matrixVersion(), version);
  // Undone with the layers swapped: the pair is one entry whichever layer comes first.
  LayerMask::IgnoreLayerCollision(9, 8, false);
  EXPECT_TRUE(LayerMask::LayersCollide(8, 9));
}

}  // namespace
}  // namespace eng
