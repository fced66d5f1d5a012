/*
 * Sets the stage around a wave sequencer, on top of the scene from EnemyFixture. MakeServices
 * comes first, because it also makes the walker that Walk moves; opponents and areas follow, Wave
 * groups them, and MakeSequencer ties each area to the sequencer. Walk and Kill then drive the
 * level. The static EnemyManager lists are emptied on the way in and out, so that no opponent is
 * carried from one scene to the next.
 */
#include "game/enemies/WaveFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManagerScript.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace game_testing {

void WaveFixture::SetUp() {
  EnemyFixture::SetUp();
  // Frames of an exact binary length, so that waits end on the frame they are due.
  frameTime = 1.0f / 64.0f;
  game::EnemyManager::enemyList.clear();
}

void WaveFixture::TearDown() {
  game::EnemyManager::enemyList.clear();
  game::EnemyManager::activeEnemies.clear();
  EnemyFixture::TearDown();
}

void WaveFixture::Restart() {
  TearDown();
  SetUp();
  // Cleared last, so nothing logged while the old world came down or the new one went up is
  // counted in the next case.
  log.Clear();
}

// A service that is not asked for leaves its member untouched, so a test may use only the members
// of services it requested.
void WaveFixture::MakeServices(Services s) {
  engine->BeginBuild();
  if (s.gameplay) gameplay = Create("GamePlayScript")->AddComponent<game::Gameplayscript>();
  if (s.timer) countdown = Create("Timer")->AddComponent<CountdownProbe>();
  if (s.hud) {
    timerText = Create("TimerText");
    remainingText = Create("PlayerReamingTExt")->AddComponent<eng::Text>();
  }
  if (s.sound) {
    eng::SceneObject* sound = Create("Sound Manger");
    sound->AddComponent<eng::AudioSource>();
    auto* manager = sound->AddComponent<game::SoundManagerScript>();
    auto* bell = Create("RingBell", sound)->AddComponent<eng::AudioSource>();
    // Named kBell because Bells finds it in the trace by that name.
    bell->clip = std::make_shared<eng::AudioClip>(kBell, 1, std::vector<float>(4410, 0.1f));
    manager->ringBell = bell;
  }

  follow = Create("CameraRig")->AddComponent<game::CameraFollow>();

  if (s.ui) {
    eng::SceneObject* root = Create("UI");
    ui = root->AddComponent<game::UIManager>();
    levelCompleteScreen = Create("LevelCompleteScreen", root);
    ui->UIMenus.push_back({"LevelComplete", levelCompleteScreen.get()});
    eng::SceneObject* faderObject = Create("Fader", root);
    faderImage = faderObject->AddComponent<eng::Image>();
    // Off from the start, so that finding it enabled means a fade has begun.
    faderImage->SetEnabled(false);
    auto* fader = faderObject->AddComponent<game::UIFader>();
    fader->img = faderImage;
    ui->UI_fader = fader;
  }

  walker = Create("Walker");
  // Twenty units from where MakeArea puts its boxes, so it touches none before Walk moves it.
  walker->transform().SetPosition(glm::vec3(-40.0f, 1.0f, 0.0f));
  auto* body = walker->AddComponent<eng::Rigidbody>();
  // Kinematic, so that it stays where it is put and does not fall.
  body->SetIsKinematic(true);
  walker->AddComponent<eng::CapsuleCollider>();
  engine->EndBuild();
}

std::vector<eng::SceneObject*> WaveFixture::MakeOpponents(int n, float firstX) {
  std::vector<eng::SceneObject*> out;
  for (int i = 0; i < n; ++i) {
    Opponent o = MakeEnemy(glm::vec3(firstX + 1.5f * i, 0.0f, 0.0f));
    // Numbering starts at 0 on each call, so two groups in one test share names.
    o.root->name = "Opponent" + std::to_string(i);
    out.push_back(o.root);
  }
  return out;
}

eng::BoxCollider* WaveFixture::MakeArea(const std::string& name) {
  engine->BeginBuild();
  eng::SceneObject* area = Create(name);
  area->transform().SetPosition(glm::vec3(-20.0f, 1.0f, 0.0f));
  auto* box = area->AddComponent<eng::BoxCollider>();
  // Centred at x = -20, the box reaches from -21 to -19.
  box->SetSize(glm::vec3(2.0f));
  box->SetIsTrigger(true);
  // Left off; the sequencer opens it when its wave's turn comes.
  area->SetActive(false);
  engine->EndBuild();
  return box;
}

game::EnemyWaveSystem* WaveFixture::MakeSequencer(std::vector<game::EnemyWave> list) {
  engine->BeginBuild();
  eng::SceneObject* object = Create("EnemyWaveSystem");
  object->tag = "EnemyWaveSystem";
  waves = object->AddComponent<game::EnemyWaveSystem>();
  waves->EnemyWaves = std::move(list);
  // Goes over the sequencer's own copy, as list has been moved from. A wave without an area gets
  // no trigger.
  for (game::EnemyWave& w : waves->EnemyWaves) {
    if (!w.AreaCollider) continue;
    auto* trigger = w.AreaCollider->gameObject()->AddComponent<game::AreaColliderTrigger>();
    trigger->EnemyWaveSystem = waves;
  }
  engine->EndBuild();
  return waves;
}

game::EnemyWave WaveFixture::Wave(const std::vector<eng::SceneObject*>& opponents,
                                  eng::BoxCollider* area) {
  game::EnemyWave w;
  w.AreaCollider = area;
  for (eng::SceneObject* o : opponents) w.EnemyList.emplace_back(o);
  return w;
}

void WaveFixture::Walk(const std::string& tag, glm::vec3 where) {
  // The tag decides whom the walker passes for, so the real player need not move.
  walker->tag = tag;
  walker->GetComponent<eng::Rigidbody>()->SetPosition(where);
  // Body and transform are set alike, so neither pulls the other back.
  walker->transform().SetPosition(where);
  Frames(2);
}

void WaveFixture::Kill(eng::SceneObject* opponent) {
  // Goes straight to the death, without dealing hits first.
  opponent->SendMessage("Death");
}

int WaveFixture::Bells() const {
  int n = 0;
  for (const auto& e : audio->trace()->entries())
    n += e.clip == kBell && e.kind == eng::AudioEventKind::Play ? 1 : 0;
  return n;
}

}  // namespace game_testing
