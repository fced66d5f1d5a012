/*
 * Tests how SoundManagerScript plays named clips on one source and switches that source, the music
 * and the commentary according to the sound and music flags in GameConstants. Build lays out the
 * objects, and the Step after it gives the manager its first frame, in which it applies the flags.
 * A test that wants sound or music off from the start therefore sets the flag before that Step.
 * Results are read from the sources, the flags and the trace of each named object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/SoundManagerScript.h"
#include "game/state/GameConstants.h"

namespace {

using game::GameConstants;
using game::SoundManagerScript;
using Strings = std::vector<std::string>;

class SoundManagerScriptTest : public game_testing::AudioFixture {
 protected:
  // "Sound Manger" with its clip source and three children, the third
  // carrying the music source; the commentary source sits elsewhere.
  void Build(bool withCommentary = true) {
    root = Create("Sound Manger");
    clipSource = root->AddComponent<eng::AudioSource>();
    // Bell and Spare only fill the first two places, because the manager looks for the music
    // source on its third child.
    Create("Bell", root);
    Create("Spare", root);
    music = Create("Music Source", root)->AddComponent<eng::AudioSource>();
    music->clip = MakeClip("music", 30.0f);
    music->loop = true;
    manager = root->AddComponent<SoundManagerScript>();
    manager->buttonClick_Clip = MakeClip("click");
    manager->mainmenu_Clip = MakeClip("menu");
    manager->levelcomplete = MakeClip("complete");
    manager->levelfailed = MakeClip("failed");
    manager->fight = MakeClip("fightcall");
    manager->timerWarning = MakeClip("tick");
    if (withCommentary) {
      commentary = Create("Commentary")->AddComponent<eng::AudioSource>();
      // Thirty seconds outlasts the tests that listen to it, so a silent commentary has been
      // stopped and has not simply run out.
      commentary->clip = MakeClip("commentary", 30.0f);
      manager->commentrySource = commentary;
    }
  }

  eng::SceneObject* root = nullptr;
  eng::AudioSource* clipSource = nullptr;
  eng::AudioSource* music = nullptr;
  eng::AudioSource* commentary = nullptr;
  SoundManagerScript* manager = nullptr;
};

struct ClipCase {
  std::string name;
  Strings heard;  // on the clip source
};

class PlayAudioClipTest : public SoundManagerScriptTest,
                          public testing::WithParamInterface<ClipCase> {};

TEST_P(PlayAudioClipTest, PlaysTheNamedClip) {
  Build();
  Step();
  manager->PlayAudioClip(GetParam().name);
  EXPECT_EQ(heard("Sound Manger"), GetParam().heard);
}

// The main menu clip is expected as a play and the others as one-shots, because it becomes the
// source's own clip. A name that matches nothing gives an empty list.
INSTANTIATE_TEST_SUITE_P(Names, PlayAudioClipTest,
                         testing::Values(ClipCase{"buttonClick", {"click oneshot"}},
                                         ClipCase{"mainmenu", {"menu play"}},
                                         ClipCase{"levelcomplete", {"complete oneshot"}},
                                         ClipCase{"levelfailed", {"failed oneshot"}},
                                         ClipCase{"fight", {"fightcall oneshot"}},
                                         ClipCase{"timerWarning", {"tick oneshot"}},
                                         ClipCase{"levelComplete", {}},  // exact, case-sensitive
                                         ClipCase{"ButtonClick", {}}, ClipCase{"", {}}));

TEST_F(SoundManagerScriptTest, SoundOffPlaysNothingForAnyNameMainmenuIncluded) {
  GameConstants::isGameSound = false;
  Build();
  Step();
  for (const char* name :
       {"buttonClick", "mainmenu", "levelcomplete", "levelfailed", "fight", "timerWarning"}) {
    manager->PlayAudioClip(name);
  }
  Step();
  EXPECT_TRUE(heard("Sound Manger").empty());
  EXPECT_FALSE(clipSource->enabled());
  EXPECT_FALSE(music->enabled());
  // Starting with the sound off disables the commentary too, unlike a later TurnOffSound, which
  // leaves it alone.
  EXPECT_FALSE(commentary->enabled());
}

TEST_F(SoundManagerScriptTest, MusicOffStillStartsTheMainMenuClipButSilencesMusic) {
  GameConstants::isGameMusic = false;
  Build();
  music->Play();  // the scene's music starts as the scene wakes
  Step();
  manager->PlayAudioClip("mainmenu");
  // The main menu clip runs on the clip source, which follows the sound flag, so the music flag
  // does not hold it back.
  EXPECT_EQ(clipSource->clip->name(), "menu");
  EXPECT_TRUE(clipSource->isPlaying());
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(music->isSounding());
  // Stopped on the manager's first frame.
  EXPECT_EQ(heard("Music Source"), (Strings{"music play", "music stop"}));
}

TEST_F(SoundManagerScriptTest, TurnOnMusicWhileSoundIsOffChangesNothing) {
  GameConstants::isGameSound = false;
  GameConstants::isGameMusic = false;
  Build();
  Step();
  manager->TurnOnMusic();
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(commentary->enabled());
  // The call gives up before it sets the flag, so asking for music while the sound is off is not
  // remembered for when the sound returns.
  EXPECT_FALSE(GameConstants::isGameMusic);
}

TEST_F(SoundManagerScriptTest, TurnOnSoundRestoresMusicOnlyWhenTheMusicFlagIsOn) {
  struct Case {
    bool musicFlag;
    bool musicOn;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    GameConstants::isGameSound = false;
    GameConstants::isGameMusic = c.musicFlag;
    Build();
    Step();
    manager->TurnOnSound();
    EXPECT_TRUE(clipSource->enabled()) << c.musicFlag;
    EXPECT_EQ(music->enabled(), c.musicOn) << c.musicFlag;
    EXPECT_FALSE(commentary->enabled()) << "the commentary source is not touched";
    EXPECT_TRUE(GameConstants::isGameSound);
    // The commentary is not a child of the root and needs its own Destroy. The Step lets both go
    // before the next round builds a second set under the same names.
    eng::Destroy(root);
    eng::Destroy(commentary->gameObject());
    Step();
  }
}

TEST_F(SoundManagerScriptTest, TurnOffSoundLeavesTheCommentaryAsItWas) {
  Build();
  Step();
  commentary->Play();
  manager->TurnOffSound();
  // Turning the sound off disables only the clip source and the music, so a commentary already
  // running carries on.
  EXPECT_FALSE(clipSource->enabled());
  EXPECT_FALSE(music->enabled());
  EXPECT_TRUE(commentary->isPlaying());
  EXPECT_FALSE(GameConstants::isGameSound);
}

TEST_F(SoundManagerScriptTest, TurnOffMusicSetsTheFlagWhateverTheSound) {
  GameConstants::isGameSound = false;
  Build();
  Step();
  // Turning music off works with the sound off, while turning it on does not.
  manager->TurnOffMusic();
  EXPECT_FALSE(GameConstants::isGameMusic);
  // The flag is set directly and not through TurnOnSound, so the sources stay disabled and it must
  // be TurnOnMusic that enables the music and the commentary.
  GameConstants::isGameSound = true;
  manager->TurnOnMusic();
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(commentary->enabled());
  EXPECT_TRUE(GameConstants::isGameMusic);
}

TEST_F(SoundManagerScriptTest, TurnOffMusicSilencesTheMusicAndTheCommentary) {
  Build();
  Step();
  commentary->Play();
  manager->TurnOffMusic();
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(commentary->enabled());
  // The clip source belongs to the sound switch, so effects can still be heard with the music off.
  EXPECT_TRUE(clipSource->enabled());
  EXPECT_FALSE(GameConstants::isGameMusic);
}

TEST_F(SoundManagerScriptTest, WorksWithoutACommentarySource) {
  GameConstants::isGameMusic = false;
  Build(/*withCommentary=*/false);
  Step();
  // Each of the four switches is called once with a null commentary source. The order matters for
  // the result: TurnOffMusic leaves the music flag off, so TurnOnSound brings back the clip source
  // alone.
  manager->TurnOnMusic();
  manager->TurnOffMusic();
  manager->TurnOffSound();
  manager->TurnOnSound();
  EXPECT_TRUE(clipSource->enabled());
  EXPECT_FALSE(music->enabled());
  manager->PlayAudioClip("fight");
  EXPECT_EQ(heard("Sound Manger"), (Strings{"fightcall oneshot"}));
}

// The match controller starts the commentary on its first frame; with music
// off it must stay silent whichever of the two runs first.
class CommentaryStarter : public eng::Component {
 public:
  // Must be set before the first frame, because Start uses it without a check.
  eng::AudioSource* commentary = nullptr;
  void Start() override { commentary->Play(); }
};

TEST_F(SoundManagerScriptTest, MusicOffSilencesTheMatchCommentaryInEitherOrder) {
  for (bool starterFirst : {true, false}) {
    GameConstants::isGameMusic = false;
    eng::SceneObject* starterObject = nullptr;
    // Making this object before or after Build puts it on either side of the manager in creation
    // order. Its component is added only after Build in both rounds, since it needs the commentary
    // source made there.
    if (starterFirst) starterObject = Create("GamePlayScript");
    Build();
    if (!starterFirst) starterObject = Create("GamePlayScript");
    starterObject->AddComponent<CommentaryStarter>()->commentary = commentary;
    // Half a second covers the first frames of both components, so the commentary must be silent
    // whichever of them acted last.
    StepSeconds(0.5);
    EXPECT_FALSE(commentary->isSounding()) << "starter first: " << starterFirst;
    eng::Destroy(root);
    eng::Destroy(commentary->gameObject());
    eng::Destroy(starterObject);
    Step();
  }
}

// Lines below warning level: missing set-up here is a note, never an error.
int NotesBelowWarning(const eng::LogCapture& log) {
  int notes = 0;
  for (const auto& line : log.lines()) {
    if (line.level != eng::LogLevel::Info) return -1;
    ++notes;
  }
  return notes;
}

TEST_F(SoundManagerScriptTest, MissingMusicChildIsNotedOnceAsADebugLineAndTolerated) {
  eng::SceneObject* bare = Create("Sound Manger");
  bare->AddComponent<eng::AudioSource>();
  auto* m = bare->AddComponent<SoundManagerScript>();
  // With music off the manager's first frame has to silence a source that is not there, and the
  // later calls must not repeat the note.
  GameConstants::isGameMusic = false;
  Step();
  m->TurnOnMusic();
  m->TurnOffSound();
  EXPECT_EQ(log.Count("sound manager 'Sound Manger' has no music source on its third child"), 1);
  EXPECT_EQ(NotesBelowWarning(log), 1);
}

TEST_F(SoundManagerScriptTest, MissingClipSourceIsNotedOnceAsADebugLineAndTolerated) {
  eng::SceneObject* bare = Create("Sound Manger");
  for (const char* child : {"Bell", "Spare", "Music Source"}) Create(child, bare);
  // The third child does get its source, so the missing clip source is the only thing left to note
  // and the total stays at one.
  bare->transform().GetChild(2)->gameObject()->AddComponent<eng::AudioSource>();
  auto* m = bare->AddComponent<SoundManagerScript>();
  Step();
  m->PlayAudioClip("buttonClick");
  m->TurnOffSound();
  m->TurnOnSound();
  EXPECT_EQ(log.Count("no audio source on sound manager 'Sound Manger'"), 1);
  EXPECT_EQ(NotesBelowWarning(log), 1);
}

// The counter is looked at every 13 s, and only a high enough count is cleared. The 3 survives
// 12.5 s and is 0 by 13.5, the 2 lives through the check at about 26, and the 5 is cleared at
// about 39.
TEST_F(SoundManagerScriptTest, CommentaryCounterIsResetEveryThirteenSeconds) {
  Build();
  Step();
  manager->comentryChange = 3;
  StepSeconds(12.5);
  EXPECT_EQ(manager->comentryChange, 3);
  StepSeconds(1.0);
  EXPECT_EQ(manager->comentryChange, 0);
  manager->comentryChange = 2;
  StepSeconds(13.0);
  EXPECT_EQ(manager->comentryChange, 2);
  manager->comentryChange = 5;
  StepSeconds(13.0);
  EXPECT_EQ(manager->comentryChange, 0);
}

}  // namespace
