#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTrace.h"
#include "game/bot/Autoplay.h"
#include "game/content/SoundBankData.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

using eng::AudioEventKind;
using eng::AudioTraceEntry;

// The sources of the crowd around the ring: its murmur on the camera, its roar.
const std::set<std::string> kCrowdSources = {"Main Camera", "CrowdRoar"};

bool Heard(const AudioTraceEntry& e) {
  return e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot;
}

// The clips of the fight's named effects, as the sound bank plays them.
std::set<std::string> EffectClips() {
  std::set<std::string> clips;
  for (const auto& entry : game::SoundBankData::Shipped().effects) {
    clips.insert(entry.clips.begin(), entry.clips.end());
  }
  return clips;
}

class FightSoundRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    ForgetLastMatch();
  }
  void TearDown() override {
    game::Autoplay::Unregister();
    ForgetLastMatch();
    FrontendRun::TearDown();
  }

  // The bot fights `seconds` in that scene; what the run heard.
  std::vector<AudioTraceEntry> Fight(const char* scene, int levelNo, double seconds) {
    game::GameConstants::levelNo = levelNo;
    eng::HostOptions o = Headless(fmt::format(
        "at 0 autoplay standing ObjectiveOkButton\nat 0 autoplay on 11\nat {} quit\n", seconds));
    o.firstScene = scene;
    EXPECT_EQ(Run(o), 0);
    return host->audio()->trace()->entries();
  }
};

struct SwitchCase {
  const char* label;
  const char* scene;
  bool sound;
  bool roars;  // a fighter goes down in the run, so the crowd roars with the sound on
};

class FightSoundSwitch : public FightSoundRun, public ::testing::WithParamInterface<SwitchCase> {};

// With the sound switched off in the settings the crowd keeps quiet like the
// fight's effects, in the career's fight and in the training ring (which
// builds its effects itself); with it on, both are heard.
TEST_P(FightSoundSwitch, TheCrowdAndTheEffectsFollowTheSoundSwitch) {
  const SwitchCase& c = GetParam();
  game::GameConstants::isGameSound = c.sound;
  const std::vector<AudioTraceEntry> trace = Fight(c.scene, 1, 30);
  const std::set<std::string> effects = EffectClips();
  std::map<std::string, int> crowd;
  int effectsHeard = 0;
  for (const AudioTraceEntry& e : trace) {
    if (!Heard(e)) continue;
    if (kCrowdSources.contains(e.source)) crowd[e.source + " " + e.clip] += 1;
    effectsHeard += effects.contains(e.clip);
  }
  if (!c.sound) {
    for (const auto& [what, times] : crowd) ADD_FAILURE() << what << " heard " << times << " times";
    EXPECT_EQ(effectsHeard, 0);
    return;
  }
  EXPECT_EQ(crowd["Main Camera CrowdBed"], 1);
  if (c.roars) {
    EXPECT_GT(crowd["CrowdRoar CrowdCheer"], 0);
  }
  EXPECT_GT(effectsHeard, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FightSoundSwitch,
                         ::testing::Values(SwitchCase{"CareerOn", "Game", true, true},
                                           SwitchCase{"CareerOff", "Game", false, true},
                                           SwitchCase{"TrainingOn", "Training", true, false},
                                           SwitchCase{"TrainingOff", "Training", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The average volume heard of each kind of sound, by the clips it plays.
struct Mix {
  std::map<std::string, std::vector<float>> volumes;
  float Mean(const std::string& kind) const {
    auto it = volumes.find(kind);
    if (it == volumes.end() || it->second.empty()) return -1.0f;
    return std::accumulate(it->second.begin(), it->second.end(), 0.0f) /
           static_cast<float>(it->second.size());
  }
};

const std::map<std::string, std::string> kKinds = {
    {"PunchLight", "light punch"}, {"PunchHeavy", "heavy punch"}, {"Kick", "kick"},
    {"KnifeHit", "knife hit"},     {"BatHit", "bat hit"},         {"Whoosh", "whoosh"},
    {"FightMusic", "music"},       {"CrowdBed", "crowd"},         {"CrowdCheer", "crowd"}};
const char* const kImpacts[] = {"light punch", "heavy punch", "kick", "knife hit", "bat hit"};

// A level-4 fight has every kind of blow and a weapon's. Blows lead
// the mix: a heavy punch is louder than a light one, every blow louder than
// the swing's whoosh, and the music and the crowd stay under both. A swing
// whooshes once: the quickest swing lasts longer than 0.15 s, so two whooshes
// closer than that are one swing heard twice.
TEST_F(FightSoundRun, BlowsLeadTheMixAndEachSwingWhooshesOnce) {
  const std::vector<AudioTraceEntry> trace = Fight("Game", 4, 90);
  Mix mix;
  std::vector<double> whooshes;
  for (const AudioTraceEntry& e : trace) {
    if (!Heard(e) || !kKinds.contains(e.clip)) continue;
    mix.volumes[kKinds.at(e.clip)].push_back(e.volume);
    if (e.clip == "Whoosh") whooshes.push_back(e.time);
  }
  std::string said;
  for (const auto& [kind, v] : mix.volumes) {
    said += fmt::format("{} {:.2f} (of {}); ", kind, mix.Mean(kind), v.size());
  }
  for (const char* kind : {"light punch", "heavy punch", "kick", "whoosh", "music", "crowd"}) {
    ASSERT_GT(mix.Mean(kind), 0.0f) << kind << " never heard: " << said;
  }
  // Which weapon the bot picks up and lands depends on where its fight takes
  // it: at least one, and each one heard is weighed.
  EXPECT_TRUE(mix.Mean("knife hit") > 0.0f || mix.Mean("bat hit") > 0.0f)
      << "no weapon hit heard: " << said;
  EXPECT_GT(mix.Mean("heavy punch"), mix.Mean("light punch")) << said;
  for (const char* impact : kImpacts) {
    if (mix.Mean(impact) < 0.0f) continue;
    EXPECT_GT(mix.Mean(impact), mix.Mean("whoosh")) << impact << ": " << said;
  }
  EXPECT_LT(mix.Mean("music"), mix.Mean("whoosh")) << said;
  EXPECT_LT(mix.Mean("crowd"), mix.Mean("whoosh")) << said;
  for (std::size_t i = 1; i < whooshes.size(); ++i) {
    EXPECT_GE(whooshes[i] - whooshes[i - 1], 0.15) << "two whooshes at " << whooshes[i];
  }
}

}  // namespace
}  // namespace frontendtest
