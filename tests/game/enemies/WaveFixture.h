#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Text.h"
#include "game/enemies/AreaColliderTrigger.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/match/Gameplayscript.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace game_testing {

// Stands in for the HUD countdown: records when it was started and from what.
class CountdownProbe : public eng::Component {
 public:
  CountdownProbe() { Expose("startTimer", &CountdownProbe::startTimer); }
  std::vector<double> starts;
  float from = 0.0f;

 private:
  void startTimer(float seconds) {
    starts.push_back(eng::Time::time);
    from = seconds;
  }
};

// The HUD and services the sequencer finds by name, a camera rig that follows
// within wave areas, a screen switcher with a "LevelComplete" screen, and a
// walker to step into areas. Waves are made of EnemyFixture's opponents.
class WaveFixture : public EnemyFixture {
 protected:
  struct Services {
    bool gameplay = true;
    bool timer = true;
    bool ui = true;
    bool hud = true;    // "PlayerReamingTExt" and "TimerText"
    bool sound = true;  // "Sound Manger" with its ring bell
  };
  static constexpr const char* kBell = "ringBell";

  void SetUp() override;
  void TearDown() override;
  // A fresh scene and log for the next case of a table.
  void Restart();

  // The HUD and services; call before the opponents and the sequencer.
  void MakeServices(Services s);
  void MakeServices() { MakeServices(Services{}); }
  std::vector<eng::SceneObject*> MakeOpponents(int n, float firstX = 4.0f);
  // An area far off to -X, switched off as a scene would keep it.
  eng::BoxCollider* MakeArea(const std::string& name);
  // Wakes the sequencer with the waves given; its first frame comes with the next frame.
  game::EnemyWaveSystem* MakeSequencer(std::vector<game::EnemyWave> waves);
  static game::EnemyWave Wave(const std::vector<eng::SceneObject*>& opponents,
                              eng::BoxCollider* area = nullptr);

  // Puts the walker, tagged so, in the middle of the area (or anywhere) and steps a frame.
  void Walk(const std::string& tag, glm::vec3 where);
  static void Kill(eng::SceneObject* opponent);
  int Bells() const;
  bool screenShown() const { return levelCompleteScreen && levelCompleteScreen->activeSelf(); }

  CountdownProbe* countdown = nullptr;
  eng::Text* remainingText = nullptr;
  eng::SceneObject* timerText = nullptr;
  game::Gameplayscript* gameplay = nullptr;
  game::CameraFollow* follow = nullptr;
  game::UIManager* ui = nullptr;
  eng::Image* faderImage = nullptr;
  eng::Ref<eng::SceneObject> levelCompleteScreen;
  eng::SceneObject* walker = nullptr;
  game::EnemyWaveSystem* waves = nullptr;
};

}  // namespace game_testing
