/*
 * Exercises the audio player directly and through the static GlobalAudioPlayer, judging results by
 * the audio trace, the live scene objects and the log. A test builds a player from a list of
 * items, moves game time forward where the minimum time between calls matters, then plays names
 * and compares what each source object sounded. Plain effects are one-shots on the player's own
 * source, while positioned effects and music get objects of their own, which is why tests look
 * those up by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/audio/PlaySFXOnStart.h"
#include "game/audio/TimeToLive.h"

namespace {

using game::AudioItem;
using game::AudioPlayer;
using game::GlobalAudioPlayer;
using Strings = std::vector<std::string>;

class AudioPlayerTest : public game_testing::AudioFixture {
 protected:
  void TearDown() override {
    // The registration is static and shared by all tests, so it is dropped here before the engine
    // that owns the player goes down.
    GlobalAudioPlayer::audioPlayer = nullptr;
    AudioFixture::TearDown();
  }

  AudioItem Item(const std::string& name, std::vector<std::string> clips, float volume = 1.0f,
                 float minTime = 0.0f, bool loop = false) {
    AudioItem item;
    item.name = name;
    item.volume = volume;
    item.MinTimeBetweenCall = minTime;
    item.loop = loop;
    // Each name becomes a clip of MakeClip's default half second, the length that the expiry times
    // in the tests rely on. An empty list gives an entry without clips.
    for (const std::string& c : clips) item.clip.push_back(MakeClip(c));
    return item;
  }

  // The player as the level bootstrap makes it: its source exists before it wakes.
  AudioPlayer* MakePlayer(std::vector<AudioItem> items) {
    // Holding the build open until EndBuild lets the player wake with its source, mixer group and
    // item list already in place.
    engine->BeginBuild();
    eng::SceneObject* object = Create("AudioPlayer");
    object->AddComponent<eng::AudioSource>()->outputAudioMixerGroup =
        std::make_shared<eng::AudioMixerGroup>("SFX");
    auto* player = object->AddComponent<AudioPlayer>();
    player->AudioList = std::move(items);
    engine->EndBuild();
    return player;
  }

  // Frames until game time reaches `t`.
  void RunTo(double t) {
    while (eng::Time::time + 1e-6 < t) Step();
  }

  // Objects whose destruction has been requested are skipped even if the scene still lists them,
  // so the count covers only those that will stay.
  std::vector<eng::SceneObject*> Named(const std::string& name) {
    std::vector<eng::SceneObject*> out;
    for (const auto& o : scene().objects()) {
      if (o->isAlive() && o->name == name && !o->destroyRequested()) out.push_back(o.get());
    }
    return out;
  }
};

TEST_F(AudioPlayerTest, RegistersTheNewestPlayerAndForgetsADestroyedOne) {
  AudioPlayer* first = MakePlayer({});
  EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), first);
  AudioPlayer* second = MakePlayer({});
  EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), second);
  eng::Destroy(second->gameObject());
  Step();
  // The first player is still alive, but registration does not fall back to it once the newest is
  // gone.
  EXPECT_FALSE(GlobalAudioPlayer::audioPlayer);
  GlobalAudioPlayer::PlaySFX("anything");
  GlobalAudioPlayer::PlayMusic("anything");
  // With a player registered, PlayMusic would make a Music object and an unknown effect would be
  // logged. Neither happens, so both calls end before reaching a player.
  EXPECT_TRUE(Named("Music").empty());
  EXPECT_FALSE(log.Contains("no sfx found"));
}

TEST_F(AudioPlayerTest, VolumeFactorsComeFromTheSettingsAsset) {
  AudioPlayer* player = MakePlayer({});
  EXPECT_FLOAT_EQ(player->musicVolume, 0.7f);
  EXPECT_FLOAT_EQ(player->sfxVolume, 0.9f);
  // The asset is removed before the second player is built, because the factors are expected as
  // that player is made. Without the asset both fall back to 1.
  RemoveSettings();
  AudioPlayer* without = MakePlayer({});
  EXPECT_FLOAT_EQ(without->musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(without->sfxVolume, 1.0f);
}

TEST_F(AudioPlayerTest, PlainEffectPlaysEveryMatchOnItsOwnSourceWithoutTiming) {
  AudioPlayer* player =
      MakePlayer({Item("Punch", {"punch1"}, 0.5f, 10.0f, true), Item("Kick", {"kick1"}),
                  Item("Punch", {"punch2"}, 0.8f, 10.0f)});
  Step();
  GlobalAudioPlayer::PlaySFX("Punch");
  GlobalAudioPlayer::PlaySFX("Punch");  // MinTimeBetweenCall plays no part here
  EXPECT_EQ(heard("AudioPlayer"),
            (Strings{"punch1 oneshot", "punch2 oneshot", "punch1 oneshot", "punch2 oneshot"}));
  // The last match sets the source's volume and loop flag after its one-shot.
  EXPECT_FLOAT_EQ(player->source->volume, 0.8f * 0.9f);
  // The first Punch entry loops and the last does not, so a false flag shows that the last entry
  // was applied.
  EXPECT_FALSE(player->source->loop);
  // Plain plays leave the time stamp alone, so they never count towards the minimum time of a
  // positioned play.
  EXPECT_EQ(player->AudioList[0].lastTimePlayed, 0.0f);
}

// Adding a sound must not shift the draws of the fight (seeded runs replay).
TEST_F(AudioPlayerTest, ClipChoicesVaryWithoutDrawingFromTheGameStream) {
  MakePlayer({Item("Punch", {"a", "b", "c"})});
  RunTo(1.0);
  // Seeding before the plays and again after them must give the same first draw. If a clip choice
  // drew from this stream even once, the value read after the loop would be a later one.
  eng::Random::Seed(7);
  for (int i = 0; i < 20; ++i) {
    GlobalAudioPlayer::PlaySFX("Punch");
    GlobalAudioPlayer::PlaySFXAtPosition("Punch", {0, 0, 0});
  }
  const float next = eng::Random::value();
  eng::Random::Seed(7);
  EXPECT_EQ(eng::Random::value(), next);
  std::set<std::string> clips;
  for (const auto& e : trace()) clips.insert(e.clip);
  // The loop makes 40 plays. If the three clips are equally likely, missing one of them happens
  // less than once in a million runs.
  EXPECT_EQ(clips, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(AudioPlayerTest, UnknownEffectIsLoggedByBothEffectOperations) {
  AudioPlayer* player = MakePlayer({Item("Punch", {"punch1"})});
  player->playSFX("Slap");
  player->playSFXAtPosition("Slap", {0, 0, 0});
  EXPECT_EQ(log.Count("no sfx found with name: Slap"), 2);
  EXPECT_TRUE(heard("AudioPlayer").empty());
}

TEST_F(AudioPlayerTest, EmptyNamesAndNoPlayerDoNothingSilently) {
  // No player is registered yet for these two calls, which is why the player is made only after
  // them.
  GlobalAudioPlayer::PlaySFX("Punch");
  GlobalAudioPlayer::PlaySFXAtPosition("Punch", {0, 0, 0});
  MakePlayer({Item("Punch", {"punch1"})});
  GlobalAudioPlayer::PlaySFX("");
  GlobalAudioPlayer::PlaySFXAtPosition("", {0, 0, 0});
  GlobalAudioPlayer::PlaySFXAtPosition("", {0, 0, 0}, nullptr);
  EXPECT_TRUE(trace().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioPlayerTest, EntryWithoutClipsPlaysNothingAndSaysSo) {
  AudioPlayer* player = MakePlayer({Item("Hollow", {}), Item("Hollow", {"echo"})});
  RunTo(1.0);
  player->playSFX("Hollow");
  player->playSFXAtPosition("Hollow", {1, 0, 0}, nullptr);
  player->playMusic("Hollow");
  // Each effect operation notes the empty entry once and goes on to the next entry of that name.
  // The second Hollow therefore sounds twice, as a one-shot on the player and on one object of its
  // own.
  EXPECT_EQ(log.Count("no clip in sfx entry: Hollow"), 2);
  EXPECT_EQ(log.Count("no clip in music entry: Hollow"), 1);
  EXPECT_FALSE(log.Contains("no sfx found"));
  EXPECT_EQ(heard("AudioPlayer"), (Strings{"echo oneshot"}));
  EXPECT_EQ(Named("Hollow").size(), 1u);
}

TEST_F(AudioPlayerTest, PositionedEffectIsNamedPlacedAndGoneOneClipLengthLater) {
  AudioPlayer* player = MakePlayer({Item("Drop", {"thud"}, 0.5f)});
  eng::SceneObject* fighter = Create("Fighter");
  fighter->transform().SetPosition({5, 0, 0});
  RunTo(1.0);
  player->playSFXAtPosition("Drop", {2, 1, 3}, fighter);
  ASSERT_EQ(Named("Drop").size(), 1u);
  eng::SceneObject* effect = Named("Drop")[0];
  EXPECT_EQ(effect->transform().parent(), &fighter->transform());
  // The parent stands at x 5, yet the effect reads back the position it was given, so the argument
  // is a world position and not an offset from the parent.
  EXPECT_EQ(effect->transform().position(), glm::vec3(2, 1, 3));
  auto* source = effect->GetComponent<eng::AudioSource>();
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(source->minDistance, 4.0f);
  // The entry's 0.5 times the settings' effect factor 0.9 gives 0.45.
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.9f);
  EXPECT_EQ(source->outputAudioMixerGroup, player->source->outputAudioMixerGroup);
  EXPECT_EQ(heard("Drop"), (Strings{"thud play"}));
  EXPECT_FLOAT_EQ(player->AudioList[0].lastTimePlayed, static_cast<float>(eng::Time::time));

  // A Ref turns false once its object is destroyed, whereas the raw pointer could no longer be
  // used.
  eng::Ref<eng::SceneObject> ref(effect);
  // The clip lasts 0.5 s from time 1.0, so the object is due to go at about 1.5. Checking at 1.45
  // and 1.55 leaves a margin for whole frames on both sides.
  RunTo(1.0 + 0.45);
  EXPECT_TRUE(ref);
  RunTo(1.0 + 0.55);
  EXPECT_FALSE(ref);
}

TEST_F(AudioPlayerTest, LoopingPositionedEffectStaysUnderItsParent) {
  AudioPlayer* player = MakePlayer({Item("Crowd", {"roar"}, 1.0f, 0.0f, true)});
  eng::SceneObject* ring = Create("Ring");
  RunTo(1.0);
  player->playSFXAtPosition("Crowd", {0, 0, 0}, ring);
  eng::Ref<eng::SceneObject> effect(Named("Crowd").at(0));
  // Without a TimeToLive nothing ends the effect by itself. It outlasts 18 clip lengths by time 10
  // and goes only when its parent is destroyed.
  EXPECT_EQ(effect->GetComponent<game::TimeToLive>(), nullptr);
  EXPECT_TRUE(effect->GetComponent<eng::AudioSource>()->loop);
  RunTo(10.0);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->transform().parent(), &ring->transform());
  eng::Destroy(ring);
  Step();
  EXPECT_FALSE(effect);
}

// The first entry asks for 0.5 s between plays. The call at 1.2 comes 0.2 s after the last play
// and is refused, while the one at 1.6 comes 0.6 s after and passes. The second entry has no
// minimum, so on its own it would have played at 1.2.
TEST_F(AudioPlayerTest, PositionedRepeatWithinTheMinimumTimeIsDropped) {
  AudioPlayer* player =
      MakePlayer({Item("Hit", {"smack"}, 1.0f, 0.5f), Item("Hit", {"smack2"}, 1.0f, 0.0f)});
  auto plays = [&] {
    int n = 0;
    // Only Play entries are counted, because the trace also records stops and the first two
    // effects run out at about 1.5, before the last count.
    for (const auto& e : traceOf("Hit")) n += e.kind == eng::AudioEventKind::Play;
    return n;
  };
  RunTo(1.0);
  player->playSFXAtPosition("Hit", {0, 0, 0}, nullptr);
  EXPECT_EQ(plays(), 2);  // both entries of the name
  RunTo(1.2);
  player->playSFXAtPosition("Hit", {0, 0, 0}, nullptr);
  // Dropped silently, and the later entry of the name was not tried either.
  EXPECT_EQ(plays(), 2);
  EXPECT_FALSE(log.Contains("no sfx found"));
  RunTo(1.6);
  player->playSFXAtPosition("Hit", {0, 0, 0}, nullptr);
  EXPECT_EQ(plays(), 4);
}

// An entry's last play time starts at 0 and is compared with game time, so a 2 s minimum also
// holds back the very first play. At 0.5 too little time has passed, at 2.1 enough.
TEST_F(AudioPlayerTest, PositionedPlaysAreDroppedDuringTheFirstSecondsOfTheRun) {
  AudioPlayer* player = MakePlayer({Item("Bell", {"ding"}, 1.0f, 2.0f)});
  RunTo(0.5);
  player->playSFXAtPosition("Bell", {0, 0, 0}, nullptr);
  EXPECT_TRUE(Named("Bell").empty());
  RunTo(2.1);
  player->playSFXAtPosition("Bell", {0, 0, 0}, nullptr);
  EXPECT_EQ(Named("Bell").size(), 1u);
}

TEST_F(AudioPlayerTest, PositionedWithoutParentGoesUnderThePlayersRoot) {
  eng::SceneObject* services = Create("Services");
  AudioPlayer* player = MakePlayer({Item("Whoosh", {"air"})});
  // The player is moved under Services after it has woken, so its root has to be looked up when
  // the effect plays and not remembered from the start.
  player->transform().SetParent(&services->transform());
  RunTo(1.0);
  GlobalAudioPlayer::PlaySFXAtPosition("Whoosh", {1, 2, 3});
  ASSERT_EQ(Named("Whoosh").size(), 1u);
  EXPECT_EQ(Named("Whoosh")[0]->transform().parent(), &services->transform());
}

TEST_F(AudioPlayerTest, MusicLoopsOnATopLevelObjectNamedMusic) {
  AudioPlayer* player = MakePlayer({Item("Music", {"theme", "unused"}, 0.5f)});
  GlobalAudioPlayer::PlayMusic("Music");
  ASSERT_EQ(Named("Music").size(), 1u);
  eng::SceneObject* music = Named("Music")[0];
  EXPECT_EQ(music->transform().parent(), nullptr);
  auto* source = music->GetComponent<eng::AudioSource>();
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, 0.5f * player->musicVolume);
  // The entry lists two clips and music takes the first, where an effect would choose among them.
  EXPECT_EQ(heard("Music"), (Strings{"theme play"}));
}

TEST_F(AudioPlayerTest, AnEmptyMusicNameIsPassedOnLikeAnyOther) {
  MakePlayer({Item("", {"untitled"})});
  GlobalAudioPlayer::PlayMusic("");
  ASSERT_EQ(Named("Music").size(), 1u);
  EXPECT_EQ(heard("Music"), (Strings{"untitled play"}));
}

TEST_F(AudioPlayerTest, MusicOfAnAbsentNameLeavesASilentObject) {
  MakePlayer({Item("Music", {"theme"})});
  GlobalAudioPlayer::PlayMusic("Missing");
  Step();
  ASSERT_EQ(Named("Music").size(), 1u);
  // The Music object is made even when no entry matches, and unlike an unknown effect the miss is
  // not logged.
  EXPECT_FALSE(Named("Music")[0]->GetComponent<eng::AudioSource>()->isSounding());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioPlayerTest, PlaySFXOnStartAttachesTheEffectToItsObject) {
  MakePlayer({Item("Spark", {"fizz"})});
  RunTo(1.0);
  eng::SceneObject* prop = Create("Prop");
  prop->transform().SetPosition({3, 0, 1});
  // The name must be set before the Step, since the component plays it on its first frame.
  prop->AddComponent<game::PlaySFXOnStart>()->sfx = "Spark";
  Step();
  ASSERT_EQ(Named("Spark").size(), 1u);
  EXPECT_EQ(Named("Spark")[0]->transform().parent(), &prop->transform());
  EXPECT_EQ(Named("Spark")[0]->transform().position(), glm::vec3(3, 0, 1));
}

}  // namespace
