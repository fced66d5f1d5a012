/*
 * Brings opponents in, counts them out and ends the level. Start switches the listed opponents off
 * and launches timeDElay, which walks the first wave's list from its last index down to 0, while
 * StartNewWave lets the whole current wave in at once. Each OnUnitDestroy event shrinks the
 * current wave's list; once that is empty, currentWave moves on, and LevelComplete starts if no
 * wave has anyone left. The arrival index and the list change independently, so the index is
 * checked before each use.
 */
#include "game/enemies/EnemyWaveSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyActions.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CamSlowMotionDelay.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/HandPointer.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

constexpr float kLevelCompleteDelay = 2.0f;
constexpr float kBeforeFade = 1.0f;
constexpr float kFadeDuration = 2.0f;

// Picks the first component that answers startTimer, so the countdown's concrete type need not be
// known here.
eng::Component* CountdownOn(eng::SceneObject* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components()) {
    if (c->HasOperation("startTimer")) return c.get();
  }
  return nullptr;
}

}  // namespace

EnemyWaveSystem::EnemyWaveSystem() {
  Expose("StartNewWave", &EnemyWaveSystem::StartNewWave);
  Expose("UpdateAreaColliders", &EnemyWaveSystem::UpdateAreaColliders);
  Expose("DisableAllEnemies", &EnemyWaveSystem::DisableAllEnemies);
  // Both Invoke calls below name this operation by the same string, so a rename must change all
  // three.
  Expose("SetEnemyTactics", &EnemyWaveSystem::SetEnemyTactics);
}

void EnemyWaveSystem::Awake() {
  if (enabled()) DisableAllEnemies();
}

void EnemyWaveSystem::OnEnable() {
  // The trailing this is the key OnDisable passes to remove the handler.
  EnemyActions::OnUnitDestroy.Subscribe([this](eng::SceneObject* g) { onUnitDestroy(g); }, this);
}

void EnemyWaveSystem::OnDisable() {
  EnemyActions::OnUnitDestroy.Unsubscribe(this);
}

void EnemyWaveSystem::Start() {
  currentWave = 0;
  UpdateAreaColliders();
  FindSceneServices();
  EnemyWave* first = WaveAt(0);
  PlayerReamingNumber = first ? static_cast<int>(first->EnemyList.size()) : 0;
  StartTimer();
  // Three opponents give a count of 3 and a first index of 2; an empty wave gives -1, which ends
  // the routine at once. Entering from the end means the death of an entrant removes an entry
  // above the waiting indexes and leaves those in place.
  enemy = PlayerReamingNumber - 1;
  ShowPlayersRemaining();
  StartRoutine("timeDElay", timeDElay(kArrivalInterval, 0));
}

void EnemyWaveSystem::FindSceneServices() {
  eng::SceneObject* controller = eng::SceneObject::Find("GamePlayScript");
  gameplayscript = controller ? controller->GetComponent<Gameplayscript>() : nullptr;
  if (!gameplayscript) eng::Log::Warning("I have not founded the gameobject");
  // A scene that hides its HUD pieces hands them over set; others are found.
  if (!timer) timer = CountdownOn(eng::SceneObject::Find("Timer"));
  if (!timer) eng::Log::Warning("I have not founded the Timer");
  eng::SceneObject* sound = eng::SceneObject::Find("Sound Manger");
  soundManager = sound ? sound->GetComponent<SoundManagerScript>() : nullptr;
  if (!playerRemaingText) {
    if (eng::SceneObject* text = eng::SceneObject::Find("PlayerReamingTExt")) {
      playerRemaingText = text->GetComponent<eng::Text>();
    } else {
      eng::Log::Warning("no HUD text found with name: PlayerReamingTExt");
    }
  }
  if (!TimerText) TimerText = eng::SceneObject::Find("TimerText");
  if (!TimerText) eng::Log::Warning("no HUD text found with name: TimerText");
}

void EnemyWaveSystem::Update() {
  // Zero means the last first-wave opponent is in, or there was none, so the countdown has nothing
  // more to announce.
  if (PlayerReamingNumber != 0) return;
  if (timer) {
    timer->SetEnabled(false);
    timer->gameObject()->SetActive(false);
  }
  if (TimerText) TimerText->SetActive(false);
}

eng::Routine EnemyWaveSystem::timeDElay(float delay, [[maybe_unused]] int playernumber) {
  for (;;) {
    if (enemy >= 0 && !ArrivalIndexInList()) {
      // The first wave's area let everyone in at once and deaths shrank the
      // list under the index: nobody is left to bring in.
      PlayerReamingNumber = 0;
      ShowPlayersRemaining();
      enemy = -1;
    }
    if (enemy < 0) {
      eng::Log::Info("Stop recursion delays");
      co_return;
    }
    eng::Log::Info("Delay" + std::to_string(enemy));
    // The checks above have shown that wave 0 exists and holds this index, so WaveAt(0) needs no
    // null test.
    if (auto& entry = WaveAt(0)->EnemyList[static_cast<std::size_t>(enemy)]) {
      entry->SetActive(true);
    }
    // The cap on attackers holds for arrivals too: deal once the entrant has started.
    Invoke("SetEnemyTactics", kTacticsDelay);
    StartTimer();
    PlayerReamingNumber -= 1;
    ShowPlayersRemaining();
    enemy -= 1;
    if (soundManager && soundManager->ringBell) soundManager->ringBell->Play();
    // The index already points at the next entrant and delay is the wait about to begin, so the
    // two belong together; after the last entrance nobody is announced.
    if (arrivalDue && enemy >= 0 && ArrivalIndexInList()) {
      arrivalDue(WaveAt(0)->EnemyList[static_cast<std::size_t>(enemy)].get(), delay);
    }
    // Waiting after the entrance lets the first opponent in without delay: three enter at about 0,
    // 10 and 20 seconds.
    co_await eng::Seconds(delay);
    // The caller's delay shapes only the first wait.
    delay = kArrivalInterval;
  }
}

// Callers test for a negative index first, since -1 cast to size_t becomes huge and would read as
// a list that shrank. Index 2 with two entries left fails the same way.
bool EnemyWaveSystem::ArrivalIndexInList() const {
  return !EnemyWaves.empty() &&
         static_cast<std::size_t>(enemy) < EnemyWaves.front().EnemyList.size();
}

// A countdown the mode hides has nothing to show and could run no routine.
void EnemyWaveSystem::StartTimer() {
  if (timer && timer->gameObject()->activeInHierarchy()) {
    timer->CallOperation("startTimer", kArrivalInterval);
  }
}

void EnemyWaveSystem::ShowPlayersRemaining() {
  if (playerRemaingText) playerRemaingText->text = std::to_string(PlayerReamingNumber);
}

void EnemyWaveSystem::UpdateAreaColliders() {
  for (EnemyWave& wave : EnemyWaves) {
    for (auto& opponent : wave.EnemyList) {
      if (!opponent) continue;
      eng::Log::Info("Enemy names : " + opponent->name);
      opponent->SetActive(false);
    }
  }
  // Without a current wave or an area, the camera follower's area is set to null.
  EnemyWave* wave = WaveAt(currentWave);
  eng::BoxCollider* area = wave ? wave->AreaCollider.get() : nullptr;
  if (area) area->gameObject()->SetActive(true);
  if (auto* follow = eng::FindObjectOfType<CameraFollow>()) follow->CurrentAreaCollider = area;
}

void EnemyWaveSystem::DisableAllEnemies() {
  for (EnemyWave& wave : EnemyWaves) {
    // Empty entries would keep a wave from ever counting as complete, and the loop below
    // dereferences each entry without a test.
    std::erase_if(wave.EnemyList, [](const eng::Ref<eng::SceneObject>& e) { return !e; });
    for (auto& opponent : wave.EnemyList) opponent->SetActive(false);
  }
}

void EnemyWaveSystem::StartNewWave() {
  if (auto* hand = eng::FindObjectOfType<HandPointer>()) hand->HandActive = false;
  if (EnemyWave* wave = WaveAt(currentWave)) {
    for (auto& opponent : wave->EnemyList) {
      if (opponent) opponent->SetActive(true);
    }
  }
  // Opponents register on their first frame; deal the tactics once they have.
  Invoke("SetEnemyTactics", kTacticsDelay);
}

void EnemyWaveSystem::onUnitDestroy(eng::SceneObject* g) {
  EnemyWave* wave = WaveAt(currentWave);
  if (!wave) return;
  // Removal must come before the completeness test, or the last death would not close the wave.
  wave->RemoveEnemyFromWave(g);
  if (!wave->waveComplete()) return;
  currentWave += 1;
  if (allWavesCompleted()) {
    StartRoutine("LevelComplete", LevelComplete());
  } else {
    UpdateAreaColliders();
  }
}

// Looks at the lists rather than currentWave, so trailing waves with nobody in them do not hold up
// the end of the level.
bool EnemyWaveSystem::allWavesCompleted() const {
  return std::all_of(EnemyWaves.begin(), EnemyWaves.end(),
                     [](const EnemyWave& w) { return w.waveComplete(); });
}

void EnemyWaveSystem::SetEnemyTactics() {
  EnemyManager::SetEnemyTactics();
}

// With the default effectDuration, slow motion and a UIManager, the waits add up to 1.5 + 1 + 2 =
// 4.5 seconds before the players are destroyed; without slow motion they come to 3.
eng::Routine EnemyWaveSystem::LevelComplete() {
  eng::Camera* camera = eng::Camera::main();
  auto* slow = camera ? camera->gameObject()->GetComponent<CamSlowMotionDelay>() : nullptr;
  if (activateSlowMotionOnLastHit && slow) {
    slow->StartSlowMotionDelay(effectDuration);
    co_await eng::Seconds(effectDuration);
  }
  if (gameplayscript) {
    // Started on gameplayscript and not awaited, so the steps below go on without waiting for it
    // to finish.
    gameplayscript->StartRoutine("CallLevelComplete",
                                 gameplayscript->CallLevelComplete(kLevelCompleteDelay));
  }
  co_await eng::Seconds(kBeforeFade);
  eng::Ref<UIManager> ui = eng::FindObjectOfType<UIManager>();
  if (ui) {
    if (ui->UI_fader) ui->UI_fader->Fade(UIFader::FADE::FadeOut, kFadeDuration, 0.0f);
    co_await eng::Seconds(kFadeDuration);
  }
  for (eng::SceneObject* player : eng::SceneObject::FindGameObjectsWithTag("Player")) {
    eng::Destroy(player);
  }
  if (loadNewLevel) {
    if (!levelName.empty()) eng::SceneManager::LoadScene(levelName);
  } else if (ui) {
    ui->DisableAllScreens();
    ui->ShowMenu("LevelComplete");
  }
}

// Gives null for an index outside the list, as when currentWave has stepped past the last wave.
// The pointer leads into the vector, so it must not be kept across a change in the number of
// waves.
EnemyWave* EnemyWaveSystem::WaveAt(int index) {
  if (index < 0 || index >= static_cast<int>(EnemyWaves.size())) return nullptr;
  return &EnemyWaves[static_cast<std::size_t>(index)];
}

}  // namespace game
