/*
 * Checks that the sounds a fight asks for exist in the sound bank, and that the bank's JSON reader
 * reports faults by place. One test collects names from fixed text and from the move, opponent and
 * prop data, then looks them up in the list filled on a real AudioPlayer. The next reads the
 * shipped bank itself and checks its clip names and volumes. Both register the standard clips
 * first, since they look for clips by what is registered. The last feeds small documents straight
 * to FromJson.
 */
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
#include "game/content/SoundBankData.h"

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
  // An empty hitSFX is not filtered out here or for the player's moves, so a move without a sound
  // name fails the test unless an entry bears that empty name.
  for (const auto& a : game::OpponentData::Load().attacks) names.push_back(a.record->hitSFX);
  const game::PropData& props = game::PropData::Shipped();
  for (const auto* w : {&props.knife, &props.bat, &props.ball}) {
    for (const std::string& n : {w->useSound, w->breakSound, w->attack->hitSFX}) {
      // A weapon may leave any of its three sounds empty, which leaves nothing to look up.
      if (!n.empty()) names.push_back(n);
    }
  }
  for (const std::string& name : names) {
    bool heard = false;
    for (const game::AudioItem& item : player->AudioList) {
      // One matching entry is enough, and only its first clip is looked at; the empty() test must
      // come before front(), which needs an element.
      heard |= item.name == name && !item.clip.empty() && item.clip.front() != nullptr;
    }
    EXPECT_TRUE(heard) << name;
  }
}

// Every clip the shipped bank names is one the game makes, and every volume
// is one the mixer takes.
TEST_F(SoundBankTest, TheShippedBankNamesOnlyClipsThatExist) {
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  const game::SoundBankData bank =
      game::SoundBankData::Load(eng::Resources::dataDirectory() / game::SoundBankData::kFileName);
  EXPECT_FALSE(log.Contains("sound bank:"));
  // Without these two checks an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(bank.effects.empty());
  ASSERT_FALSE(bank.music.empty());
  for (const auto* list : {&bank.effects, &bank.music}) {
    for (const game::SoundBankData::Entry& e : *list) {
      for (const std::string& clip : e.clips) EXPECT_TRUE(eng::AudioClips::Has(clip)) << clip;
      EXPECT_GE(e.volume, 0.0f) << e.name;
      EXPECT_LE(e.volume, 1.0f) << e.name;
    }
  }
}

// A fault in the designers' file says where it is.
TEST(SoundBankData, AFaultyDocumentSaysWhere) {
  // Each message leads with the path to the fault: the list, the index, then the entry's name and
  // field. An entry without a name has only its index to go by.
  const struct {
    const char* doc;
    const char* said;
  } cases[] = {
      {R"({"music": []})", "effects: expected a list of entries"},
      {R"({"effects": [{"clips": ["Kick"]}], "music": []})",
       "effects[0]: name: expected the name callers play"},
      {R"({"effects": [{"name": "Kick", "clips": []}], "music": []})",
       "effects[0]: Kick.clips: expected a list of one or more clip names"},
      {R"({"effects": [{"name": "Kick", "clips": ["Kick"], "volume": 1.5}], "music": []})",
       "effects[0]: Kick.volume: expected a volume from 0 to 1"},
      {R"({"effects": [], "music": [{"name": "Music", "clips": ["M"], "loop": 1}]})",
       "music[0]: Music.loop: expected true or false"},
      {R"({"effects": [], "music": [], "crowd": {"roarVolume": -1}})",
       "crowd.roarVolume: expected a number of at least 0"},
  };
  for (const auto& c : cases) {
    game::SoundBankData out;
    EXPECT_EQ(game::SoundBankData::FromJson(nlohmann::json::parse(c.doc), out), c.said) << c.doc;
  }
  const auto doc = nlohmann::json::parse(R"({"effects": [{"name": "Kick",
      "clips": ["Kick", "Slap"], "volume": 0.4, "MinTimeBetweenCall": 0.2}], "music": [],
      "crowd": {"murmurVolume": 0.1}})");
  game::SoundBankData good;
  // An empty message means no fault. The entry gives no loop and crowd no roarVolume, so both may
  // be left out.
  ASSERT_EQ(game::SoundBankData::FromJson(doc, good), "");
  ASSERT_EQ(good.effects.size(), 1u);
  EXPECT_EQ(good.effects[0].clips, (std::vector<std::string>{"Kick", "Slap"}));
  EXPECT_FLOAT_EQ(good.effects[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(good.effects[0].MinTimeBetweenCall, 0.2f);
  EXPECT_FLOAT_EQ(good.crowd.murmurVolume, 0.1f);
}

}  // namespace
