#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/enemies/EnemyWave.h"
// Upward by design: the last wave cleared starts the match's CallLevelComplete.
#include "game/match/Gameplayscript.h"

namespace game {

// Runs the opponents of a fight: the first wave enters one by one on a
// 10-second rhythm, each later wave when the player walks into its area, and
// clearing the last wave completes the level.
class EnemyWaveSystem : public eng::Component {
 public:
  static constexpr float kArrivalInterval = 10.0f;
  static constexpr float kTacticsDelay = 0.1f;

  int MaxAttackers = 3;
  std::vector<EnemyWave> EnemyWaves;
  int currentWave = 0;
  bool activateSlowMotionOnLastHit = false;
  float effectDuration = 1.5f;
  bool loadNewLevel = false;
  std::string levelName;
  eng::Ref<Gameplayscript> gameplayscript;
  eng::Ref<eng::SceneObject> MoreEnemiesRoof;
  int enemy = 0;  // index in the first wave's list of the next to enter
  // The component on "Timer" that answers "startTimer": the HUD countdown.
  eng::Ref<eng::Component> timer;
  eng::Ref<eng::Text> playerRemaingText;
  int PlayerReamingNumber = 0;  // first-wave opponents not yet brought in
  eng::Ref<SoundManagerScript> soundManager;
  eng::Ref<eng::SceneObject> TimerText;  // when not set, the object of that name
  // Told, as each wait between first-wave arrivals begins, who comes next
  // and in how many seconds: what stages the entrances walks it in on time.
  std::function<void(eng::SceneObject* next, float inSeconds)> arrivalDue;

  EnemyWaveSystem();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void StartNewWave();
  void UpdateAreaColliders();
  void DisableAllEnemies();
  void onUnitDestroy(eng::SceneObject* g);
  bool allWavesCompleted() const;
  void SetEnemyTactics();
  eng::Routine timeDElay(float delay, int playernumber);
  eng::Routine LevelComplete();

 private:
  void FindSceneServices();
  void StartTimer();
  void ShowPlayersRemaining();
  bool ArrivalIndexInList() const;
  void StartSlowMotion();
  EnemyWave* WaveAt(int index);
};

}  // namespace game
