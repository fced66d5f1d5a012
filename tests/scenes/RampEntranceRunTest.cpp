#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "ScreenBox.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/content/EntranceData.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/enemies/RingEntrance.h"
#include "game/fighters/HealthSystem.h"
#include "game/presentation/EntranceWalk.h"
#include "game/presentation/RampEntrances.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace ramp_entrance {
namespace {

using nlohmann::json;

// Where an object is as it comes on and at the end of each frame it is on.
struct Track : eng::Component {
  struct Seen {
    double time;
    glm::vec3 at;
  };
  static inline std::map<std::string, std::vector<Seen>> seen;
  static inline std::map<std::string, double> off;
  void OnEnable() override { Note(); }
  void LateUpdate() override { Note(); }
  void OnDisable() override { off[gameObject()->name] = eng::Time::time; }
  void Note() { seen[gameObject()->name].push_back({eng::Time::time, transform().position()}); }
};

// Level 3 of the career: three first-wave opponents brought in at 0, 10 and
// 20 s, then two of the next wave waiting for the player at their area.
class RampEntranceRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    ForgetLastMatch();
    Track::seen.clear();
    Track::off.clear();
    auto& table = eng::ScriptCommandTable::Game();
    const auto any = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("track", any, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      for (const auto& o : eng::SceneManager::GetActiveScene().objects()) {
        const bool tracked = o->GetComponent<Track>();
        if (!tracked && (o->GetComponent<game::RingEntrance>() || o->GetComponent<game::EntranceWalk>())) {
          o->AddComponent<Track>();
        }
      }
    });
    // A player who can stand there the whole time without going down.
    table.Register("tough", any, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* health = eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>();
      health->MaxHp = health->CurrentHp = 1000000;
    });
    // The player by the second wave's far spot, so both of them want the other one.
    table.Register("stand-by-the-ropes", any, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* body = eng::SceneObject::FindWithTag("Player")->GetComponent<eng::Rigidbody>();
      body->SetPosition({-3.0f, 0.02f, 1.4f});
      body->SetVelocity(glm::vec3(0.0f));
    });
    // As a player walking into the next wave's area would.
    table.Register("open-next-wave", any, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* sequencer = eng::FindObjectOfType<game::EnemyWaveSystem>();
      sequencer->currentWave += 1;
      sequencer->UpdateAreaColliders();
      sequencer->StartNewWave();
    });
  }
  void TearDown() override {
    for (const char* verb : {"track", "open-next-wave", "tough", "stand-by-the-ropes"}) {
      eng::ScriptCommandTable::Game().Unregister(verb);
    }
    ForgetLastMatch();
    FrontendRun::TearDown();
  }

  eng::HostOptions Level(int level, const std::string& script) {
    game::GameConstants::mode = 0;
    game::GameConstants::levelNo = level;
    eng::HostOptions o = Headless("at 0 track\n" + script);
    o.firstScene = "Game";
    return o;
  }
};

const std::vector<Track::Seen>& Seen(const std::string& name) {
  return Track::seen[name];
}

float Flat(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Each later first-wave opponent walks from the stage to its ropes while the
// countdown runs, stands there when the sequencer calls it, and the opponent
// takes its place on that frame at its side; the first one, in at the start,
// never walks.
TEST_F(RampEntranceRun, TheNextOpponentWalksInAndIsCalledInWhereItStands) {
  ASSERT_EQ(Run(Level(3, "at 0.1 tap ObjectiveOkButton\nat 26 quit\n")), 0);
  EXPECT_TRUE(Seen("Ramp3Walk").empty()) << "the opening opponent is at the ropes already";
  const game::EntranceData data = game::EntranceData::Load();
  for (const char* name : {"Ramp2", "Ramp1"}) {
    SCOPED_TRACE(name);
    const std::string walker = std::string(name) + "Walk";
    const auto& walk = Seen(walker);
    const auto& unit = Seen(name);
    ASSERT_FALSE(walk.empty());
    ASSERT_FALSE(unit.empty());
    EXPECT_LT(glm::distance(walk.front().at, data.ramp.front()), 0.05f) << "out on the stage";
    const double called = unit.front().time;
    EXPECT_DOUBLE_EQ(Track::off[walker], called) << "gone on the frame it is called in";
    const Track::Seen& last = walk.back();  // its last frame: then it went
    EXPECT_LT(last.time, called);
    EXPECT_LT(Flat(last.at, unit.front().at), 0.15f) << "called in where it stood";
    EXPECT_NEAR(last.at.y, unit.front().at.y, 0.01f);
    // At the ropes a while before the call: the walk takes the countdown, not the fight.
    const auto ready = std::find_if(walk.begin(), walk.end(), [&](const Track::Seen& s) {
      return Flat(s.at, walk.back().at) < 0.15f;
    });
    EXPECT_LT(ready->time, called - 0.5 * data.lead);
    EXPECT_GT(ready->time - walk.front().time, 4.0) << "a walk, not a jump";
    for (const Track::Seen& s : walk) {
      EXPECT_FALSE(std::abs(s.at.x) < 4.25f && std::abs(s.at.z) < 2.75f)
          << "never through the ring, at " << s.time;
    }
  }
  const double secondWaveOut = Seen("RampEnd1Walk").empty() ? 1e9 : Seen("RampEnd1Walk").front().time;
  EXPECT_GT(secondWaveOut, Seen("Ramp1Walk").front().time) << "behind the last of the first wave";
  EXPECT_LT(secondWaveOut, 26.0);
}

// A later wave walks out behind the last of the wave before it and waits at
// the ropes, each where its own opponent will climb in when their area is
// opened and they are all called in at once: none where another one lands.
TEST_F(RampEntranceRun, ALaterWaveWaitsAtTheRopesEachWhereItWillClimbIn) {
  ASSERT_EQ(Run(Level(3, "at 0.05 tough\nat 0.1 tap ObjectiveOkButton\nat 31 stand-by-the-ropes\n"
                         "at 34 open-next-wave\n"
                         "at 36 quit\n")),
            0);
  const auto& first = Seen("RampEnd1Walk");
  const auto& second = Seen("RampEnd2Walk");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_LT(first.front().time, Seen("Ramp1").front().time) << "walking while the last one waits";
  EXPECT_GT(Flat(first.back().at, second.back().at), 0.55f) << "two bodies, apart at the ropes";
  for (const char* name : {"RampEnd1", "RampEnd2"}) {
    SCOPED_TRACE(name);
    const auto& walk = Seen(std::string(name) + "Walk");
    const auto& unit = Seen(name);
    ASSERT_FALSE(unit.empty());
    EXPECT_LE(walk.back().time, unit.front().time) << "a script's call comes after the frame";
    EXPECT_LT(Flat(walk.back().at, unit.front().at), 0.15f) << "called in where it stood";
  }
}


// A figure's body in the picture, as shares of its width and height (0 at
// the left and top).
struct Box {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  bool InPicture() const { return lo.x > 0.0f && hi.x < 1.0f && lo.y > 0.0f && lo.y < 1.0f; }
};

Box InPicture(const eng::SceneObject& figure) {
  const eng::Camera* camera = eng::Camera::main();
  const glm::vec2 size(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
  const glm::vec2 origin(camera->pixelOrigin());
  const eng::Rect screen = scenetest::ScreenBox(figure);
  return {(screen.min - origin) / size, (screen.max - origin) / size};
}

// The close framing keeps to the exchange, and the next opponent comes in
// at the ropes well outside it: in its stand-in's last second before the
// call, and as it ends its climb through the ropes, the picture has taken it in, with
// the player still in the picture beside it and the entrant clear of the
// buttons' side.
TEST_F(RampEntranceRun, ThePictureTakesInTheOpponentComingIn) {
  struct Moment {
    const char* what;
    Box entrant, player;
    bool seen = false;
  };
  Moment waiting{"at the ropes a second before the call"}, climbing{"at the end of the climb"};
  double climbFrom = -1.0;
  eng::FrameHooks::Set("entrance", [&](eng::GameHost&) {
    eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
    const auto* ramp = eng::FindObjectOfType<game::RampEntrances>();
    if (!player || !ramp || !eng::Camera::main()) return;
    for (const game::RampEntrances::Entrant& e : ramp->entrants) {
      if (waiting.seen || !e.walk || e.entered || e.callAt < 0.0) continue;
      if (!e.walk->gameObject()->activeSelf() || e.callAt - eng::Time::time > 1.0) continue;
      waiting = {waiting.what, InPicture(*e.walk->gameObject()), InPicture(*player), true};
    }
    // The first called in after the opening one, from its first frame climbing.
    for (const game::RingEntrance* climb : eng::FindObjectsOfType<game::RingEntrance>()) {
      if (climbing.seen || !climb->entering() || eng::Time::time < 2.0) continue;
      if (climbFrom < 0.0) climbFrom = eng::Time::time;
      if (eng::Time::time - climbFrom < 0.9 * climb->duration) continue;
      climbing = {climbing.what, InPicture(*climb->gameObject()), InPicture(*player), true};
    }
  });
  ASSERT_EQ(Run(Level(3, "at 0.05 tough\nat 0.1 tap ObjectiveOkButton\nat 12 quit\n")), 0);
  eng::FrameHooks::Remove("entrance");
  for (const Moment& m : {waiting, climbing}) {
    SCOPED_TRACE(m.what);
    ASSERT_TRUE(m.seen);
    std::printf("%s: entrant x %.2f-%.2f y %.2f-%.2f, player x %.2f-%.2f y %.2f-%.2f\n", m.what,
                m.entrant.lo.x, m.entrant.hi.x, m.entrant.lo.y, m.entrant.hi.y, m.player.lo.x,
                m.player.hi.x, m.player.lo.y, m.player.hi.y);
    EXPECT_TRUE(m.entrant.InPicture()) << "the entrant in the picture";
    EXPECT_TRUE(m.player.InPicture()) << "the player still in it";
    const float across = 0.5f * (m.entrant.lo.x + m.entrant.hi.x);
    EXPECT_GT(across, 0.2f) << "the entrant off the stick's side";
    EXPECT_LT(across, 0.8f) << "the entrant off the buttons' side";
  }
}

}  // namespace
}  // namespace ramp_entrance
}  // namespace frontendtest

