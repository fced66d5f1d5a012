/*
 * Checks how WithSignature gives one fighter a special move. It finds the move by its trigger in
 * the shared attack data and returns data in which that move has a changed record of its own,
 * while the other moves go on pointing at the shared records.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/content/PlayerFighters.h"

namespace game_testing {
namespace {

using game::FighterRoster;
using game::PlayerAttackData;
using game::PlayerFighters;

// The signature makes one move the fighter's own, in a copy of its record.
TEST(PlayerFightersTest, TheSignatureHitsHarderWithSlowMotionInACopyOfItsMove) {
  const PlayerAttackData shared = PlayerAttackData::Fallback();
  const std::string move = shared.KickCombo.back().record->animTrigger;
  // Copied as a number before the call, so a change to the shared record would show up below.
  const int before = shared.KickCombo.back().record->damage;
  const PlayerAttackData own =
      PlayerFighters::WithSignature(shared, FighterRoster::Signature{move, before + 11});
  EXPECT_EQ(own.KickCombo.back().record->damage, before + 11);
  EXPECT_TRUE(own.KickCombo.back().record->slowMotionEffect);
  EXPECT_EQ(shared.KickCombo.back().record->damage, before) << "the other fighters keep theirs";
  // The records are compared by address: a move outside the signature is the very same record, not
  // an equal copy.
  EXPECT_EQ(own.PunchCombo.front().record, shared.PunchCombo.front().record);
}

TEST(PlayerFightersTest, AMoveTheRecordsLackIsSaidAndChangesNothing) {
  const PlayerAttackData shared = PlayerAttackData::Fallback();
  // The capture starts before the call, so the one expected line is counted.
  eng::LogCapture log;
  const PlayerAttackData own =
      PlayerFighters::WithSignature(shared, FighterRoster::Signature{"Headbutt", 30});
  EXPECT_EQ(log.Count("fighters: signature move \"Headbutt\" is not one of the player's moves; "
                      "the fighter has none"),
            1);
  for (std::size_t i = 0; i < shared.KickCombo.size(); ++i) {
    EXPECT_EQ(own.KickCombo[i].record, shared.KickCombo[i].record);
  }
  EXPECT_EQ(own.JumpKickData.record, shared.JumpKickData.record);
}

}  // namespace
}  // namespace game_testing
