/*
 * Builds the scene in which opponents are tried out, and the opponents themselves. SetUp lays out
 * floor, player, camera and sound in one build; MakeEnemy then opens a build of its own for each
 * opponent and gives it a new controller from EnemyController and its moves from Attack. Played
 * and hitEffects read the results back from the audio trace and the scene. TearDown empties the
 * static state that would otherwise reach into the next test.
 */
#include "game/enemies/EnemyFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/CamSlowMotionDelay.h"

namespace game_testing {

const char* const EnemyFixture::kHitSound = "Punch";

namespace {

const char* const kTriggers[] = {"Idle",         "Hit1",           "Hit2",          "Defend",
                                 "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp",
                                 "GroundHit",    "Death"};
const char* const kAttacks[] = {"Attack1", "Attack2", "Attack3"};
const char* const kEffects[] = {"Punch", "DefendHit", "Drop", "EnemyDeath", "EnemyGroundPunchHit"};

std::shared_ptr<const eng::AudioClip> Clip(const std::string& name) {
  // A fifth of a second of samples, cut to whole frames, at a constant level of 0.1 on one
  // channel.
  auto frames = static_cast<std::size_t>(0.2f * eng::AudioClip::kSampleRate);
  return std::make_shared<eng::AudioClip>(name, 1, std::vector<float>(frames, 0.1f));
}

}  // namespace

void EnemyFixture::SetUp() {
  // The base goes first, since engine is inherited from it and used straight away.
  FighterFixture::SetUp();
  audio = &engine->AddSystem<eng::AudioSystem>();
  engine->BeginBuild();
  Floor();
  player = Create("Player");
  player->tag = "Player";
  player->layer = eng::LayerMask::NameToLayer("Player");
  auto* box = player->AddComponent<eng::BoxCollider>();
  box->SetSize(glm::vec3(0.6f, 1.8f, 0.6f));
  // Half of the 1.8 height, so the box stands with its base at the player's origin.
  box->SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));
  playerHits = player->AddComponent<DamageCounter>();
  attacker = Create("Attacker");

  // The camera hangs under a parent so that its local position is the shake offset alone, which is
  // what shakeIntensity reads.
  camera = Create("Main Camera", Create("GameCamera"));
  camera->tag = "MainCamera";
  camera->AddComponent<eng::Camera>();
  auto* shake = camera->AddComponent<game::CamShake>();
  // A flat curve of 1 leaves the intensity unscaled for the whole length of the shake.
  shake->camShakeY = eng::AnimationCurve::Constant(0.0f, kShakeLength, 1.0f);
  shake->time = kShakeLength;
  camera->AddComponent<game::CamSlowMotionDelay>();

  eng::SceneObject* sound = Create("AudioPlayer");
  sound->AddComponent<eng::AudioSource>()->outputAudioMixerGroup =
      std::make_shared<eng::AudioMixerGroup>("SFX");
  auto* effects = sound->AddComponent<game::AudioPlayer>();
  for (const char* name : kEffects) {
    game::AudioItem item;
    item.name = name;
    item.clip.push_back(Clip(name));
    effects->AudioList.push_back(item);
  }
  engine->EndBuild();
  // The builder adds nothing: hitEffects needs only the object's name to count it.
  eng::Resources::AddTemplate({"HitEffect", [](eng::SceneObject&) {}});
}

void EnemyFixture::TearDown() {
  // Both are static and outlive the scene, so they are reset while the fixture is still whole,
  // before the base takes the rest down.
  game::GlobalAudioPlayer::audioPlayer = nullptr;
  game::EnemyActions::OnUnitDestroy.Clear();
  FighterFixture::TearDown();
}

std::shared_ptr<eng::AnimatorController> EnemyFixture::EnemyController() {
  auto c = std::make_shared<eng::AnimatorController>("opponent");
  c->AddBool("isDead");
  c->AddFloat("MovementSpeed");
  // The death pose holds while the frame step keeps asking for "Idle".
  for (const char* t : kTriggers) {
    c->AddTrigger(t);
    c->AddState(t);
    auto& into = c->AddAnyStateTransition(t).If(t);
    // The reference is to the transition held by the controller, so the condition is added in
    // place. "Death" goes without it and can be entered whether or not isDead is already set.
    if (std::string(t) != "Death") into.IfNot("isDead");
  }
  for (const char* t : kAttacks) {
    c->AddTrigger(t);
    auto clip = std::make_shared<eng::AnimationClip>(t, 0.4f);
    // Only the attack states have a clip, because the hit check is called from an event on it.
    clip->Event(kHitFrame, "Check4Hit");
    c->AddState(t, clip);
    c->AddAnyStateTransition(t).If(t).IfNot("isDead");
  }
  return c;
}

std::shared_ptr<game::DamageObject> EnemyFixture::Attack(const std::string& trigger, int damage,
                                                         float duration) {
  auto d = Record(trigger, damage, duration);
  d->hitSFX = kHitSound;
  return d;
}

Opponent EnemyFixture::MakeEnemy(glm::vec3 feet, bool enableAI) {
  Opponent o;
  engine->BeginBuild();
  o.root = Create("Enemy");
  o.root->tag = "Enemy";
  o.root->layer = enemyLayer;
  o.root->transform().SetPosition(feet);
  o.rb = o.root->AddComponent<eng::Rigidbody>();
  o.rb->SetFreezeRotation(true);
  o.capsule = o.root->AddComponent<eng::CapsuleCollider>();
  o.capsule->SetRadius(kRadius);
  o.capsule->SetHeight(kHeight);
  // Half the height puts the bottom of the capsule at the root, so the opponent stands exactly at
  // feet.
  o.capsule->SetCenter(glm::vec3(0.0f, kHeight * 0.5f, 0.0f));
  o.health = o.root->AddComponent<game::HealthSystem>();
  o.ai = o.root->AddComponent<game::EnemyAI>();
  o.model = Create("Model", o.root);
  o.animator = o.model->AddComponent<eng::Animator>();
  o.animator->controller = EnemyController();
  o.bridge = o.model->AddComponent<game::UnitAnimator>();
  o.ai->animator = o.bridge;
  o.ai->rb = o.rb;
  o.ai->capsule = o.capsule;
  // The mask wants a bit, not the layer's index: index 3, say, becomes 8.
  o.ai->CollisionLayer = 1 << environmentLayer;
  o.ai->randomizeValues = false;
  o.ai->enableAI = enableAI;
  // Each attack takes the defaults declared in the header, 5 damage and 0.5 duration.
  for (const char* t : kAttacks) o.ai->AttackList.push_back(Attack(t));
  engine->EndBuild();
  return o;
}

int EnemyFixture::Played(const std::string& effect) const {
  int n = 0;
  for (const auto& e : audio->trace()->entries()) {
    // Whatever is not a Stop counts, so a sound is found however it was started.
    if (e.clip == effect && e.kind != eng::AudioEventKind::Stop) ++n;
  }
  return n;
}

int EnemyFixture::hitEffects() {
  int n = 0;
  // Counts what is in the scene at this moment; an effect already removed is not included.
  for (const auto& o : scene().objects()) n += o->name == "HitEffect" ? 1 : 0;
  return n;
}

}  // namespace game_testing
