/*
 * Plays clips and one-shots through sources and follows them on two paths: the trace, which lists
 * play, one-shot and stop events, and the device's last peak, which tells whether the mix was
 * silent. A request is traced when it is made, but positions, clip ends and peaks move on as
 * frames run, so tests call Run before reading those. Parameterised suites repeat one scenario for
 * the ways of switching a source off and for looping against non-looping clips.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AudioFixture.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/LogCapture.h"

using eng::AudioEventKind;

namespace {

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, OneShotOverAPlayingClipLeavesTheClipPlaying) {
  eng::AudioSource* source = MakeSource("Sound Manger", Tone("mainmenu", 3.0f));
  source->Play();
  Run(0.5f);
  // The one-shot lasts 0.1 s and the clip 3 s, so after another 0.5 s one voice is left. The
  // one-shot's end adds no stop entry, which is why two entries are expected.
  source->PlayOneShot(Tone("buttonClick", 0.1f), 0.8f);
  Run(0.5f);

  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 0.02f);  // the clip went on under the one-shot
  EXPECT_EQ(source->voices().size(), 1u);    // and the one-shot has ended by itself
  auto entries = traceOf("Sound Manger");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kind, AudioEventKind::Play);
  EXPECT_EQ(entries[0].clip, "mainmenu");
  EXPECT_EQ(entries[1].kind, AudioEventKind::OneShot);
  EXPECT_EQ(entries[1].clip, "buttonClick");
  EXPECT_NEAR(entries[1].volume, 0.8f, 1e-4f);
  EXPECT_NEAR(entries[1].time, 0.5, 1e-3);
}

// One way of silencing a source and its reverse. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct SwitchOff {
  const char* name;
  std::function<void(eng::AudioSource*)> off;
  std::function<void(eng::AudioSource*)> on;
};

class SwitchedOffSourceTest : public AudioFixture,
                              public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchedOffSourceTest, RecordsNothingAndStopsWhatItPlayed) {
  eng::AudioSource* source = MakeSource("Music", Tone("theme", 5.0f), true);
  eng::SceneObject* parent = eng::CreateObject("Sound Manger");
  // The source gets a parent in every case, because the ParentInactive case reaches through it.
  source->transform().SetParent(&parent->transform());
  source->Play();
  source->PlayOneShot(Tone("fight", 2.0f));
  Run(0.2f);
  // Proves that there was sound to begin with; without this the zero peak below would show
  // nothing.
  ASSERT_GT(device_->lastPeak(), 0.0f);

  GetParam().off(source);
  // Counted after switching off and before the refused requests. It is 3: play, one-shot and one
  // stop for the clip, with no stop of its own for the one-shot.
  std::size_t afterOff = trace().size();
  source->Play();
  source->PlayOneShot(Tone("buttonClick", 0.1f));
  Run(0.2f);

  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isSounding());
  EXPECT_EQ(device_->lastPeak(), 0.0f);
  EXPECT_EQ(trace().size(), afterOff);  // the requests while off left no trace
  ASSERT_EQ(afterOff, 3u);
  EXPECT_EQ(trace()[2].kind, AudioEventKind::Stop);
  EXPECT_EQ(trace()[2].clip, "theme");

  GetParam().on(source);  // usable again once switched back on
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(trace().back().kind, AudioEventKind::Play);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffSourceTest,
    ::testing::Values(
        SwitchOff{"ComponentDisabled", [](eng::AudioSource* s) { s->SetEnabled(false); },
                  [](eng::AudioSource* s) { s->SetEnabled(true); }},
        SwitchOff{"ObjectInactive", [](eng::AudioSource* s) { s->gameObject()->SetActive(false); },
                  [](eng::AudioSource* s) { s->gameObject()->SetActive(true); }},
        SwitchOff{
            "ParentInactive",
            [](eng::AudioSource* s) { s->transform().parent()->gameObject()->SetActive(false); },
            [](eng::AudioSource* s) { s->transform().parent()->gameObject()->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries both ways to start, playOnAwake and an explicit Play, on an object that is inactive from
// the start. Neither is remembered or traced.
TEST_F(AudioSourceTest, ASourceSwitchedOffBeforeItWokeNeverSounds) {
  eng::SceneObject* object = eng::CreateObject("Commentary");
  object->SetActive(false);
  auto* source = object->AddComponent<eng::AudioSource>();
  source->clip = Tone("comment", 1.0f);
  source->playOnAwake = true;
  source->Play();
  Run(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(trace().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsSwitchedOn) {
  eng::SceneObject* object = eng::CreateObject("Music");
  // Inactive while the fields are set, so that playOnAwake and the clip are in place when the
  // source is first switched on.
  object->SetActive(false);
  auto* source = object->AddComponent<eng::AudioSource>();
  source->clip = Tone("theme", 4.0f);
  source->loop = true;
  source->playOnAwake = true;

  object->SetActive(true);
  Run(0.5f);
  // Switching off stops the clip for good instead of pausing it: once back on it starts from 0,
  // not from 0.5 s, and the trace reads play, stop, play.
  object->SetActive(false);
  object->SetActive(true);

  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
  auto entries = traceOf("Music");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, AudioEventKind::Play);
  EXPECT_EQ(entries[1].kind, AudioEventKind::Stop);
  EXPECT_EQ(entries[2].kind, AudioEventKind::Play);
}

// What to expect once the run has outlasted the clip; stops counts the stop entries in the trace.
struct EndCase {
  const char* name;
  bool loop;
  bool playingAfter;
  int stops;
};

class ClipEndTest : public AudioFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, ALoopingSourceKeepsPlayingAndAnotherStopsAtItsEnd) {
  eng::AudioSource* source = MakeSource("Crowd", Tone("crowd", 0.5f), GetParam().loop);
  source->Play();
  // 1.3 s over a clip of 0.5 s is two full rounds and 0.3 s of a third. Going round leaves no stop
  // entry, whereas the non-looping clip ends once.
  Run(1.3f);

  EXPECT_EQ(source->isPlaying(), GetParam().playingAfter);
  int stops = 0;
  for (const auto& e : traceOf("Crowd")) stops += e.kind == AudioEventKind::Stop;
  EXPECT_EQ(stops, GetParam().stops);
  if (GetParam().loop) {
    EXPECT_NEAR(source->time(), 0.3f, 0.02f);  // in its third time round
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, ClipEndTest,
                         ::testing::Values(EndCase{"Looping", true, true, 0},
                                           EndCase{"NotLooping", false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, TheEndOfANonLoopingClipIsTracedWhenItIsReached) {
  eng::AudioSource* source = MakeSource("Ring Bell", Tone("bell", 0.5f));
  source->Play();
  Run(1.0f);
  auto entries = traceOf("Ring Bell");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].kind, AudioEventKind::Stop);
  // The end is noticed while a frame is processed, so its time may be off by one frame, with a
  // little extra for rounding.
  EXPECT_NEAR(entries[1].time, 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(AudioSourceTest, HeardVolumeIsSourceTimesGroupTimesOneShotScale) {
  auto group = std::make_shared<eng::AudioMixerGroup>("SFX", 0.5f);
  eng::AudioSource* source = MakeSource("AudioPlayer", nullptr);
  source->volume = 0.5f;
  source->outputAudioMixerGroup = group;
  // 0.5 (source) * 0.5 (group) * 0.8 (scale) = 0.2. The tone's level is 1, so the peak equals the
  // traced volume.
  source->PlayOneShot(Tone("hit", 0.5f, 1.0f), 0.8f);
  Run(1.0f / 60.0f);

  EXPECT_NEAR(trace().back().volume, 0.2f, 1e-5f);
  EXPECT_NEAR(device_->lastPeak(), 0.2f, 1e-5f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShots) {
  eng::AudioSource* source = MakeSource("Player", Tone("loop", 1.0f), true);
  source->Play();
  // As long as the clip, so it would still be heard after 0.2 s if Stop ended the clip alone.
  source->PlayOneShot(Tone("hit", 1.0f));
  Run(0.1f);
  source->Stop();
  Run(0.1f);
  EXPECT_FALSE(source->isSounding());
  EXPECT_EQ(device_->lastPeak(), 0.0f);
  EXPECT_EQ(trace().back().kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItWas) {
  eng::AudioSource* source = MakeSource("Music", Tone("theme", 2.0f));
  source->Play();
  Run(0.5f);
  source->Pause();
  // The paused half second must not count: 0.5 s before and 0.5 s after give a position of 1.0,
  // not 1.5.
  Run(0.5f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device_->lastPeak(), 0.0f);
  source->UnPause();
  Run(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 0.02f);
}

TEST_F(AudioSourceTest, VoicesDoNotMoveWhileGameTimeStands) {
  eng::AudioSource* source = MakeSource("Music", Tone("theme", 2.0f));
  source->Play();
  Run(0.5f);
  // On the null device voices advance by game time. Frames go on at scale zero, yet the position
  // stays at 0.5 s.
  eng::Time::timeScale = 0.0f;
  Run(0.5f);
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, APlayWithoutAClipIsLoggedAndRecordsNothing) {
  eng::LogCapture log;
  eng::AudioSource* source = MakeSource("Music", nullptr);
  source->Play();
  source->PlayOneShot(nullptr);
  // The message starts with the object's name, which tells the reader of a log which source lacks
  // its clip.
  EXPECT_TRUE(log.Contains("Music: Play without a clip"));
  EXPECT_TRUE(log.Contains("Music: PlayOneShot without a clip"));
  EXPECT_TRUE(trace().empty());
}

TEST(AudioSourceWithoutSystemTest, WithoutAnAudioSystemSourcesStaySilent) {
  eng::Time::Reset();
  // A bare engine in place of the fixture, since the fixture would add the audio system.
  eng::Engine engine;
  eng::LogCapture log;
  auto* source = eng::CreateObject("Music")->AddComponent<eng::AudioSource>();
  source->clip = std::make_shared<eng::AudioClip>("theme", 1, std::vector<float>(480, 0.1f));
  source->Play();
  source->Play();
  engine.Frame(1.0f / 60.0f);
  EXPECT_FALSE(source->isPlaying());
  // Two Play calls may log the warning once at most, so a silent engine does not flood the log. No
  // warning at all is accepted too.
  EXPECT_LE(log.Count("no AudioSystem in the engine: audio sources stay silent"), 1);
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilent) {
  eng::AudioSource* source = MakeSource("Drop", Tone("drop", 2.0f));
  source->Play();
  Run(0.1f);
  // The source goes with its object, so the pointer must not be used from here on; the checks go
  // through the device, the system and the trace.
  eng::Destroy(source->gameObject());
  Run(0.1f);
  EXPECT_EQ(device_->lastPeak(), 0.0f);
  EXPECT_EQ(audio_->sourceCount(), 0);
  EXPECT_EQ(trace().back().kind, AudioEventKind::Stop);
}

}  // namespace

namespace {

using TracedVolumeTest = AudioFixture;

TEST_F(TracedVolumeTest, AVolumeSetRightAfterAOneShotIsTheOneTraced) {
  // As a named effect plays: the one-shot first, then the entry's volume on the source.
  eng::AudioSource* source = MakeSource("AudioPlayer", nullptr);
  // The entry is made now, at the source's volume of 1, and takes the new volume when the frame
  // runs. The traced value thus matches what was heard, 0.3.
  source->PlayOneShot(Tone("DefendHit", 0.5f, 1.0f));
  source->volume = 0.3f;
  Run(1.0f / 60.0f);
  EXPECT_NEAR(trace().back().volume, 0.3f, 1e-5f);
  EXPECT_NEAR(device_->lastPeak(), 0.3f, 1e-5f);
}

TEST_F(TracedVolumeTest, ClearingTheTraceLeavesLaterEntriesAlone) {
  eng::AudioSource* source = MakeSource("AudioPlayer", nullptr);
  source->PlayOneShot(Tone("a", 0.5f));
  // The first one-shot still sounds after its entry is gone. If its volume of 0.5 were written to
  // the old place in the list, it would spoil the new entry, which must read 0.5 * 0.5 = 0.25.
  device_->trace()->Clear();
  source->volume = 0.5f;
  source->PlayOneShot(Tone("b", 0.5f), 0.5f);
  Run(1.0f / 60.0f);
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_NEAR(trace()[0].volume, 0.25f, 1e-5f);
}

}  // namespace
