#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Resources.h"
#include "game/GameFixture.h"
#include "game/audio/AudioPlayer.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/OpponentData.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PropData.h"

namespace {

class SoundBankTest : public game_testing::GameFixture {};

// A name the fight asks for without an entry is silent and logs at every play.
TEST_F(SoundBankTest, EveryNameTheFightPlaysHasAClip) {
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  eng::SceneObject* o = Create("AudioPlayer");
  auto* player = o->AddComponent<game::AudioPlayer>();
  game::ArenaSceneParts::FillSoundBank(*player);
  // The names the code passes as fixed text, then those the data sets.
  std::vector<std::string> names = {"DefendHit", "EnemyDeath", "EnemyGroundPunchHit",
                                    "Drop",      "FootStep",   "ButtonStart",
                                    "Pickup",    "PropBreak"};
  const game::PlayerAttackData moves = game::PlayerAttackData::Load();
  for (const auto* chain : {&moves.PunchCombo, &moves.KickCombo}) {
    for (const auto& a : *chain) names.push_back(a.record->hitSFX);
  }
  for (const auto* a : {&moves.JumpKickData, &moves.GroundPunchData, &moves.GroundKickData}) {
    names.push_back(a->record->hitSFX);
  }
  for (const auto& a : game::OpponentData::Load().attacks) names.push_back(a.record->hitSFX);
  const game::PropData& props = game::PropData::Shipped();
  for (const auto* w : {&props.knife, &props.bat, &props.ball}) {
    for (const std::string& n : {w->useSound, w->breakSound, w->attack->hitSFX}) {
      if (!n.empty()) names.push_back(n);
    }
  }
  for (const std::string& name : names) {
    bool heard = false;
    for (const game::AudioItem& item : player->AudioList) {
      heard |= item.name == name && !item.clip.empty() && item.clip.front() != nullptr;
    }
    EXPECT_TRUE(heard) << name;
  }
}

}  // namespace
