/*
 * Builds the world and the fighter that combat and movement tests run in. SetUp adds physics and
 * animation and looks up the layer numbers that Floor, Target and MakePlayer rely on, so it must
 * run before them. MakePlayer assembles the body, the game components and a child model whose
 * animator uses Controller. TearDown resets the static game state that would otherwise carry over
 * into the next test.
 */
#include "game/fighters/FighterFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyManager.h"
#include "game/match/CheatPartner.h"

namespace game_testing {

namespace {

// Triggers listed here get a state with a timed clip; those in kOtherTriggers get a state without
// one.
const char* const kAttackTriggers[] = {"Punch1", "Punch2",   "Punch3",      "Kick1",     "Kick2",
                                       "Kick3",  "JumpKick", "GroundPunch", "GroundKick"};
const char* const kOtherTriggers[] = {"JumpUp",         "Hit1",          "Hit2",    "KnockDown_Up",
                                      "KnockDown_Down", "KnockDown_End", "StandUp", "Pickup"};
// These are declared as parameters only; no transition in Controller depends on them.
const char* const kBools[] = {"isGrounded", "Falling", "JumpInProgress", "JumpKickActive", "Defend",
                              "Death",      "comp"};

}  // namespace

void FighterFixture::SetUp() {
  GameFixture::SetUp();
  // Must come before the lookups below, so that they read the default layer names and not ones
  // changed by an earlier test.
  eng::LayerMask::RestoreDefaults();
  engine->AddSystem<eng::PhysicsWorld>();
  engine->AddSystem<eng::AnimationSystem>();
  environmentLayer = eng::LayerMask::NameToLayer("Environment");
  enemyLayer = eng::LayerMask::NameToLayer("Enemy");
}

void FighterFixture::TearDown() {
  GameFixture::TearDown();
  // The lists and the inflictor are static and outlive the scene, so entries left here would refer
  // to objects of a finished test.
  game::EnemyManager::enemyList.clear();
  game::EnemyManager::activeEnemies.clear();
  game::CheatPartner::inflictorOfPlayer = nullptr;
  eng::LayerMask::RestoreDefaults();
}

// The half-frame margin absorbs rounding in the summed clock. With 0.02 s frames and t = 0.1 the
// loop ends once the time reaches 0.09, so the fifth frame is the last even if the sum falls just
// short of 0.1. A time already passed steps nothing.
void FighterFixture::RunTo(double t) {
  while (eng::Time::time < t - frameTime * 0.5) Frames();
}

eng::SceneObject* FighterFixture::Box(const std::string& name, glm::vec3 centre, glm::vec3 size,
                                      int layer) {
  eng::SceneObject* o = Create(name);
  o->layer = layer;
  o->transform().SetPosition(centre);
  o->AddComponent<eng::BoxCollider>()->SetSize(size);
  return o;
}

eng::SceneObject* FighterFixture::Floor() {
  // A box 1 high centred at -0.5 has its top at y = 0, the default height of the player's feet.
  return Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f),
             environmentLayer);
}

DamageCounter* FighterFixture::Target(glm::vec3 position,
                                      const std::vector<glm::vec3>& colliderCentres) {
  eng::SceneObject* o = Create("Target");
  o->tag = "Enemy";
  o->layer = enemyLayer;
  o->transform().SetPosition(position);
  for (const glm::vec3& c : colliderCentres) {
    auto* box = o->AddComponent<eng::BoxCollider>();
    box->SetSize(glm::vec3(0.4f));
    // Centres are given relative to a point 1 above the target's position, so a zero centre yields
    // a box from 0.8 to 1.2 in height. An empty list leaves the target without a collider.
    box->SetCenter(c + glm::vec3(0.0f, 1.0f, 0.0f));
  }
  return o->AddComponent<DamageCounter>();
}

// Any-state transitions let a trigger act from whichever state is current. None leads back to
// Idle, so a test can still read the last triggered state after its clip has run out.
std::shared_ptr<eng::AnimatorController> FighterFixture::Controller() {
  auto c = std::make_shared<eng::AnimatorController>("fighter");
  for (const char* b : kBools) c->AddBool(b);
  c->AddFloat("MovementSpeed");
  c->AddState("Idle");
  for (const char* t : kAttackTriggers) {
    c->AddTrigger(t);
    // The clip lasts 0.4 s, so a hit event at kHitFrame (0.1 s) falls a quarter of the way in.
    auto clip = std::make_shared<eng::AnimationClip>(t, 0.4f);
    // The jump kick finds its targets itself, every frame.
    if (std::string(t) != "JumpKick") clip->Event(kHitFrame, "Check4Hit");
    c->AddState(t, clip);
    c->AddAnyStateTransition(t).If(t);
  }
  for (const char* t : kOtherTriggers) {
    c->AddTrigger(t);
    c->AddState(t);
    c->AddAnyStateTransition(t).If(t);
  }
  return c;
}

// The reach values are fixed at 1 and the inflictor stays unset; tests vary only the trigger,
// damage and duration.
std::shared_ptr<game::DamageObject> FighterFixture::Record(const std::string& trigger, int damage,
                                                           float duration) {
  auto d = std::make_shared<game::DamageObject>();
  d->animTrigger = trigger;
  d->damage = damage;
  d->duration = duration;
  d->comboResetTime = 0.5f;
  d->CollSize = 1.0f;
  d->collDistance = 1.0f;
  d->collHeight = 1.0f;
  return d;
}

Fighter FighterFixture::MakePlayer(glm::vec3 feet) {
  Fighter f;
  // The build spans the root and its model, so health, collision mask and controller are all in
  // place by EndBuild.
  engine->BeginBuild();
  f.root = Create("Player");
  f.root->tag = "Player";
  f.root->layer = eng::LayerMask::NameToLayer("Player");
  f.root->transform().SetPosition(feet);
  f.rb = f.root->AddComponent<eng::Rigidbody>();
  // Keeps contacts from tipping the capsule over.
  f.rb->SetFreezeRotation(true);
  f.capsule = f.root->AddComponent<eng::CapsuleCollider>();
  f.capsule->SetRadius(kRadius);
  f.capsule->SetHeight(kHeight);
  // Raising the centre by half the height (0.9) makes the capsule span 0 to 1.8, so the root's
  // position is where the feet are.
  f.capsule->SetCenter(glm::vec3(0.0f, kHeight * 0.5f, 0.0f));
  f.state = f.root->AddComponent<game::UnitState>();
  f.health = f.root->AddComponent<game::HealthSystem>();
  f.health->MaxHp = f.health->CurrentHp = 100;
  f.movement = f.root->AddComponent<game::PlayerMovement>();
  // This is a bit mask, not a layer number: layer 11 becomes 2048.
  f.movement->CollisionLayer = 1 << environmentLayer;
  f.combat = f.root->AddComponent<game::PlayerCombat>();
  f.stick = f.root->AddComponent<StickHolder>();
  f.model = Create("Model", f.root);
  f.animator = f.model->AddComponent<eng::Animator>();
  f.animator->controller = Controller();
  f.bridge = f.model->AddComponent<game::UnitAnimator>();
  engine->EndBuild();
  return f;
}

}  // namespace game_testing
