/*
 * Checks which clips the player's combat starts, in what order and where, by reading the audio
 * system's trace. SetUp() registers one short clip per effect name, and Player() assigns those
 * names to the fighter's sound fields. A test passes a blow straight to combat->Hit() and compares
 * what heard() returns, after an earlier call has discarded the sounds of settling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/fighters/FighterFixture.h"

namespace {

using game::DIRECTION;
using game::UNITSTATE;
using game_testing::Fighter;
using Strings = std::vector<std::string>;

// The player's sounds through the named-effect player: what plays, in order, and where.
class PlayerCombatSoundTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    audio = &engine->AddSystem<eng::AudioSystem>();
    Floor();
    engine->BeginBuild();
    eng::SceneObject* o = Create("AudioPlayer");
    o->AddComponent<eng::AudioSource>()->outputAudioMixerGroup =
        std::make_shared<eng::AudioMixerGroup>("SFX");
    auto* player = o->AddComponent<game::AudioPlayer>();
    for (const char* name : {"Smack", "Ouch", "Oof", "Argh", "Clang", "Drop"}) {
      game::AudioItem item;
      item.name = name;
      // Each clip is one channel of 0.2 s. It bears the same name as its item, so trace entries
      // can be compared directly with effect names.
      auto frames = static_cast<std::size_t>(0.2f * eng::AudioClip::kSampleRate);
      item.clip.push_back(
          std::make_shared<eng::AudioClip>(name, 1, std::vector<float>(frames, 0.1f)));
      player->AudioList.push_back(item);
    }
    engine->EndBuild();
  }
  void TearDown() override {
    // This pointer is static and outlives the fixture. Clearing it before the base teardown keeps
    // it from pointing into a scene that is gone.
    game::GlobalAudioPlayer::audioPlayer = nullptr;
    FighterFixture::TearDown();
  }
  Fighter Player() {
    Fighter f = MakePlayer();
    f.combat->hitVoiceSFX = "Ouch";
    f.combat->knockdownVoiceSFX = "Oof";
    f.combat->DeathVoiceSFX = "Argh";
    f.combat->defenceHitSFX = "Clang";
    Frames(10);
    f.movement->SetDirection(DIRECTION::Right);
    RunTo(1.0);
    return f;
  }
  std::shared_ptr<game::DamageObject> Blow(int damage = 10) {
    eng::SceneObject* enemy = Create("Enemy");
    enemy->transform().SetPosition(glm::vec3(-1.0f, 0.0f, 0.0f));
    auto d = Record("EnemyPunch", damage);
    d->hitSFX = "Smack";
    d->inflictor = enemy;
    return d;
  }
  // The clips started since the last call, in order.
  Strings heard() {
    Strings out;
    const auto& entries = audio->trace()->entries();
    // The index carries on from the previous call. Stop entries are left out of the result but
    // still passed over, so they do not turn up later.
    for (std::size_t i = seen; i < entries.size(); ++i) {
      if (entries[i].kind != eng::AudioEventKind::Stop) out.push_back(entries[i].clip);
    }
    seen = entries.size();
    return out;
  }
  // Where the last effect of that name was made.
  glm::vec3 placeOf(const std::string& name) {
    // If several live objects share the name, the last in scene order wins. If there is none,
    // every axis is -99, which the wait for the drop relies on.
    glm::vec3 p(-99.0f);
    for (const auto& o : scene().objects()) {
      if (o->isAlive() && o->name == name) p = o->transform().position();
    }
    return p;
  }

  eng::AudioSystem* audio = nullptr;
  std::size_t seen = 0;
};

TEST_F(PlayerCombatSoundTest, AHitSoundsTheBlowThenTheVoiceAtThePlayersChest) {
  Fighter f = Player();
  heard();
  glm::vec3 chest = f.root->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
  f.combat->Hit(*Blow());
  EXPECT_EQ(heard(), (Strings{"Smack", "Ouch"}));
  EXPECT_NEAR(glm::distance(placeOf("Ouch"), chest), 0.0f, 1e-3f);
  RunTo(1.1);
  f.combat->Hit(*Blow());  // within the protection window
  EXPECT_TRUE(heard().empty());
}

TEST_F(PlayerCombatSoundTest, ABlockClangsAndAKnockDownSoundsBlowVoiceAndTheDrop) {
  Fighter f = Player();
  game::InputManager::OnDefendButtonPress(true);
  Frames(2);
  heard();
  f.combat->Hit(*Blow());
  EXPECT_EQ(heard(), (Strings{"Clang"}));
  game::InputManager::OnDefendButtonPress(false);
  Frames(2);
  auto knockDown = Blow();
  knockDown->knockDown = true;
  f.combat->Hit(*knockDown);
  EXPECT_EQ(heard(), (Strings{"Smack", "Oof"}));
  // The height reads -99 until the Drop object exists, so this waits for the body to come down,
  // for at most 300 frames.
  for (int i = 0; i < 300 && placeOf("Drop").y < -1.0f; ++i) Frames();
  EXPECT_EQ(heard(), (Strings{"Drop"}));
  glm::vec3 feet = placeOf("Drop");
  EXPECT_GT(feet.y, -0.2f);
  EXPECT_LT(feet.y, 0.2f) << "at the player's position, not raised";
}

TEST_F(PlayerCombatSoundTest, DeathSoundsTheVoiceOnce) {
  Fighter f = Player();
  // 10 health against the default blow of 10 leaves exactly zero, which is enough to die.
  f.health->CurrentHp = 10;
  heard();
  f.combat->Hit(*Blow());
  EXPECT_EQ(heard(), (Strings{"Argh"})) << "a lethal blow has no hit sounds";
  // The player is already dead, so a repeated message must not start the voice again.
  f.root->SendMessage("Death");
  EXPECT_TRUE(heard().empty());
}

}  // namespace
