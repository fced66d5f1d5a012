/*
 * Tests the figure's levels of detail: meshes linked through their distant pointer, each with the
 * pixel size below which the next takes over. One helper walks such a chain against the list of
 * levels it was made from, for the shipped file and for the built-in fallback alike. Faulty
 * documents must give an exact message and leave the result untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/FighterFigureDetail.h"

namespace game {
namespace {

using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// Each level of a chain hands over to a lighter one at that one's size.
void ExpectChainOf(std::shared_ptr<eng::Mesh> mesh,
                   const std::vector<FighterFigureDetail::Level>& levels) {
  // Starts at 1 because level 0 is the mesh passed in. Three levels therefore mean two steps,
  // after which there must be no further mesh.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    ASSERT_TRUE(mesh->distant) << "level " << i;
    EXPECT_EQ(mesh->distantBelowPixels, levels[i].belowPixels) << "level " << i;
    EXPECT_LT(mesh->distant->triangleCount(), mesh->triangleCount()) << "level " << i;
    mesh = mesh->distant;
  }
  EXPECT_FALSE(mesh->distant) << "the last level is the coarsest";
}

TEST(FighterFigureDetail, ShippedFileChainsEachShapeDownAndDropsTheTrimWhenSmall) {
  eng::LogCapture log;
  const FighterFigureDetail detail =
      FighterFigureDetail::Load(kData / FighterFigureDetail::kFileName);
  // Load logs a line when it falls back to the built-in detail, so a silent log shows that the
  // shipped file itself was read.
  EXPECT_TRUE(log.lines().empty());
  ASSERT_GE(detail.limb.size(), 2u);
  ASSERT_GE(detail.ball.size(), 2u);
  ExpectChainOf(detail.Limb(), detail.limb);
  ExpectChainOf(detail.Ball(), detail.ball);
  const auto trim = detail.Trim();
  ASSERT_TRUE(trim->distant);
  // The trim disappears by handing over to a mesh without triangles, so hiding it takes the same
  // path as any other change of level.
  EXPECT_EQ(trim->distant->triangleCount(), 0u);
  EXPECT_EQ(trim->distantBelowPixels, detail.trimHiddenBelowPixels);
}

TEST(FighterFigureDetail, BadDocumentsSayWhatIsWrong) {
  const json fine = json::array({{{"segments", 10}, {"rings", 3}}});
  const json ball = {{"segments", 8}, {"rings", 4}};
  struct Bad {
    json doc;
    std::string problem;
  };
  // 4294967299 is 2^32 + 3: cut to 32 bits it would become 3 and pass, so the range has to be
  // checked on the full number. Two levels both at 20 pixels are refused because sizes must fall
  // strictly. The first level needs no belowPixels.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"ball", fine}}, "limb: expected a list of levels, finest first"},
      {{{"limb", json::array()}, {"ball", fine}}, "limb: expected a list of levels, finest first"},
      {{{"limb", {{{"segments", 2}, {"rings", 3}}}}, {"ball", fine}},
       "limb[0].segments: expected a whole number from 3 to 64"},
      {{{"limb", {{{"segments", 100000000}, {"rings", 3}}}}, {"ball", fine}},
       "limb[0].segments: expected a whole number from 3 to 64"},
      {{{"limb", {{{"segments", 4294967299}, {"rings", 3}}}}, {"ball", fine}},
       "limb[0].segments: expected a whole number from 3 to 64"},
      {{{"limb", fine}, {"ball", {{{"segments", 8}}}}},
       "ball[0].rings: expected a whole number from 1 to 64"},
      {{{"limb", fine}, {"ball", {ball, {{"segments", 6}, {"rings", 2}}}}},
       "ball[1].belowPixels: must be above 0 and below the level before's"},
      {{{"limb", fine},
        {"ball",
         {ball,
          {{"segments", 6}, {"rings", 2}, {"belowPixels", 20}},
          {{"segments", 4}, {"rings", 2}, {"belowPixels", 20}}}}},
       "ball[2].belowPixels: must be above 0 and below the level before's"},
      {{{"limb", fine}, {"ball", fine}, {"trimHiddenBelowPixels", -1}},
       "trimHiddenBelowPixels: expected a number of at least 0"},
  };
  for (const Bad& c : cases) {
    FighterFigureDetail out;
    EXPECT_EQ(FighterFigureDetail::FromJson(c.doc, out), c.problem) << c.doc.dump();
    // Holds even where the limb list was sound and the fault lay in the ball or the trim: nothing
    // is handed out until the whole document has been read.
    EXPECT_TRUE(out.limb.empty());
  }
}

TEST(FighterFigureDetail, UnreadableFileLogsOneLineAndKeepsTheBuiltInDetail) {
  eng::LogCapture log;
  const FighterFigureDetail detail = FighterFigureDetail::Load(kData / "no-such-detail.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("figure detail: "), std::string::npos);
  ExpectChainOf(detail.Limb(), FighterFigureDetail::BuiltIn().limb);
  EXPECT_FALSE(detail.Trim()->distant) << "the built-in detail keeps the trim";
}

}  // namespace
}  // namespace game
