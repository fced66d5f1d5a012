/*
 * Tests the component on a fighter's model that passes pushes, hits, projectiles, effects and
 * camera shakes on to the rest of the game. Most tests build a player, call a method on its bridge
 * directly and then read the body, the scene or the log. Facing runs through many of the expected
 * values: Right is the side of negative x. Where a loop reuses a name or a type, each pass
 * destroys its objects and runs a frame, so that the next lookup finds the new object and not the
 * old one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/FighterFixture.h"
#include "game/fighters/Projectile.h"
#include "game/fighters/ProjectileSpawnPos.h"
#include "game/fighters/Weapon.h"
#include "game/presentation/CamShake.h"

namespace {

using game::DIRECTION;
using game::UNITSTATE;
using game_testing::Fighter;

class UnitAnimatorTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    Floor();
  }
  // The x speeds the player's body has after each frame, over n frames.
  std::vector<float> SpeedsX(Fighter& f, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      Frames();
      out.push_back(f.rb->velocity().x);
    }
    return out;
  }
};

// The first speed is the force times the facing, with Right counting as -1 and Left as 1: a force
// of -1.5 facing Right gives 1.5, and facing Left gives -1.5.
struct PushCase {
  float force;
  DIRECTION facing;
  float firstSpeedX;
};

TEST_F(UnitAnimatorTest, PushMovesAlongTheFacingTimesTheForceAndEasesOff) {
  const PushCase cases[] = {{-1.5f, DIRECTION::Right, 1.5f},
                            {-1.5f, DIRECTION::Left, -1.5f},
                            {1.5f, DIRECTION::Right, -1.5f}};
  for (const PushCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "force " << c.force << " facing " << static_cast<int>(c.facing));
    Fighter f = MakePlayer(glm::vec3(0.0f));
    f.movement->SetEnabled(false);  // only the push drives the body
    Frames(3);
    f.bridge->currentDirection = c.facing;
    f.bridge->AddForce(c.force);
    Frames();
    EXPECT_NEAR(f.rb->velocity().x, c.firstSpeedX, 1e-4f);
    EXPECT_FLOAT_EQ(f.rb->velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(f.rb->velocity().z, 0.0f);
    // Seven settings, each smaller, as t runs through 1/8 s of physics steps;
    // the body keeps each speed until the next setting.
    std::vector<float> settings = {f.rb->velocity().x};
    for (float s : SpeedsX(f, 20)) {
      // A frame whose speed differs by no more than 1e-4 belongs to the same setting and adds
      // nothing. The speed read before the loop is already in the list, so it counts as the first
      // of the seven.
      if (std::abs(s - settings.back()) > 1e-4f) settings.push_back(s);
    }
    ASSERT_EQ(settings.size(), 7u);
    for (std::size_t i = 1; i < settings.size(); ++i) {
      EXPECT_LT(std::abs(settings[i]), std::abs(settings[i - 1]));
      // The product is positive only while both speeds have the same sign, so one check serves
      // pushes to either side: -0.3 times -1.5 is 0.45. A speed of exactly 0 would fail as well.
      EXPECT_GT(settings[i] * c.firstSpeedX, 0.0f) << "the push never reverses";
    }
    EXPECT_LT(std::abs(settings.back()), 0.01f);
    EXPECT_FALSE(f.bridge->IsRoutineRunning("AddForceCoroutine"));
    eng::Destroy(f.root);
    Frames();
  }
}

// A force of -1.5 facing Right pushes towards positive x. The unit turns Left after two frames; if
// the routine read the facing anew for each setting, the speed would become negative in the frames
// that follow.
TEST_F(UnitAnimatorTest, TurningDuringAPushKeepsItsDirection) {
  Fighter f = MakePlayer();
  f.movement->SetEnabled(false);
  Frames(3);
  f.bridge->currentDirection = DIRECTION::Right;
  f.bridge->AddForce(-1.5f);
  Frames(2);
  f.bridge->SetDirection(DIRECTION::Left);
  for (float s : SpeedsX(*&f, 4)) EXPECT_GT(s, 0.0f);
}

TEST_F(UnitAnimatorTest, FlickerWithoutRenderersDestroysTheOwnerRightAfterTheDelay) {
  Fighter f = MakePlayer();
  // A Ref turns false once its object is destroyed, so it can still be asked after the owner is
  // gone, where a raw pointer would dangle.
  eng::Ref<eng::SceneObject> owner = f.root;
  f.bridge->StartRoutine("FlickerCoroutine", f.bridge->FlickerCoroutine(0.5f));
  // The two checks close in on the 0.5 s delay from 0.02 s either side. RunTo takes a point on the
  // clock and not a span, so they hold only while the routine starts close to time 0.
  RunTo(0.48);
  EXPECT_TRUE(owner);
  RunTo(0.52);
  EXPECT_FALSE(owner);
}

TEST_F(UnitAnimatorTest, FlickerBlinksTheRenderersForTwoSecondsThenDestroysTheOwner) {
  Fighter f = MakePlayer();
  eng::Ref<eng::SceneObject> owner = f.root;
  eng::Ref<eng::MeshRenderer> body = Create("Body", f.model)->AddComponent<eng::MeshRenderer>();
  f.bridge->StartRoutine("FlickerCoroutine", f.bridge->FlickerCoroutine(0.5f));
  int hiddenFrames = 0;
  int shownFrames = 0;
  // The delay of 0.5 s and the two seconds of blinking end at 2.5. Stopping at 2.4 keeps the
  // renderer alive for each read in the loop, and the check at 2.6 falls after the end.
  while (eng::Time::time < 2.4) {
    Frames();
    (body->enabled() ? shownFrames : hiddenFrames)++;
  }
  EXPECT_GT(hiddenFrames, 10);
  EXPECT_GT(shownFrames, 35);
  EXPECT_TRUE(owner);
  RunTo(2.6);
  EXPECT_FALSE(owner);
}

TEST_F(UnitAnimatorTest, ProjectileTakesTheWeaponsRecordOnlyWhenOneIsHeld) {
  auto own = Record("Shot", 3);
  // The record is captured by copy, so the template keeps hold of it without depending on the
  // local variable.
  eng::Resources::AddTemplate({"Bullet", [own](eng::SceneObject& root) {
                                 root.AddComponent<game::Projectile>()->damage = own;
                               }});
  for (bool armed : {false, true}) {
    SCOPED_TRACE(armed ? "with a weapon" : "without a weapon");
    Fighter f = MakePlayer();
    f.combat->currentDirection = DIRECTION::Left;
    // Made in both passes but given to a weapon only in the armed one. The comparison below is
    // between the record objects themselves, so a copy with the same damage would not do.
    auto weaponRecord = Record("Swing", 9);
    if (armed) {
      f.combat->currentWeapon = std::make_shared<game::Weapon>();
      f.combat->currentWeapon->damageObject = weaponRecord;
    }
    f.bridge->SpawnProjectile("Bullet");
    auto* shot = eng::FindObjectOfType<game::Projectile>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->direction, DIRECTION::Left);
    EXPECT_EQ(shot->damage, armed ? weaponRecord : own);
    eng::Destroy(shot->gameObject());
    eng::Destroy(f.root);
    Frames();
  }
}

// The cases go down the order of preference: a marker below the weapon bone, then the bone itself,
// and with no bone the position the template gave the projectile.
TEST_F(UnitAnimatorTest, ProjectileAppearsAtTheSpawnMarkerElseAtTheWeaponBone) {
  eng::Resources::AddTemplate({"Bullet", [](eng::SceneObject& root) {
                                 // Far from both the bone and the marker, so a projectile left
                                 // where its template put it can't be mistaken for one that was
                                 // moved.
                                 root.transform().SetPosition(glm::vec3(7.0f, 7.0f, 7.0f));
                                 root.AddComponent<game::Projectile>();
                               }});
  struct Case {
    const char* what;
    bool bone, marker;
    glm::vec3 expected;
  };
  const Case cases[] = {{"marker", true, true, {0.5f, 1.5f, 0.0f}},
                        {"bone", true, false, {0.2f, 1.2f, 0.0f}},
                        {"no bone", false, false, {7.0f, 7.0f, 7.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighter f = MakePlayer();
    if (c.bone) {
      eng::SceneObject* bone = Create("Hand", f.model);
      bone->transform().SetLocalPosition(glm::vec3(0.2f, 1.2f, 0.0f));
      f.combat->weaponBone = bone;
      if (c.marker) {
        // The marker hangs two levels below the bone, as Hand, Gun, Muzzle, so a search through
        // the bone's direct children alone would miss it.
        eng::SceneObject* tip = Create("Muzzle", Create("Gun", bone));
        tip->transform().SetPosition(glm::vec3(0.5f, 1.5f, 0.0f));
        tip->AddComponent<game::ProjectileSpawnPos>();
      }
    }
    f.bridge->SpawnProjectile("Bullet");
    auto* shot = eng::FindObjectOfType<game::Projectile>();
    ASSERT_NE(shot, nullptr);
    glm::vec3 p = shot->transform().position();
    EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-5f) << p.x << " " << p.y << " " << p.z;
    eng::Destroy(shot->gameObject());
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(UnitAnimatorTest, EffectsAppearAboveTheModelUnparented) {
  // Pointers to members let one loop pair each template field with the method that shows it. The
  // height is added to the unit's position: the hit effect of a unit at (1, 0, 2) belongs at (1,
  // 1.6, 2).
  struct Case {
    const char* name;
    const eng::SceneTemplate* game::UnitAnimator::*field;
    void (game::UnitAnimator::*show)();
    float height;
  };
  const Case cases[] = {
      {"HitEffect", &game::UnitAnimator::HitEffect, &game::UnitAnimator::ShowHitEffect, 1.6f},
      {"DefendEffect", &game::UnitAnimator::DefendEffect, &game::UnitAnimator::ShowDefendEffect,
       1.3f},
      {"DustLand", &game::UnitAnimator::DustEffectLand, &game::UnitAnimator::ShowDustEffectLand,
       0.13f},
      {"DustJump", &game::UnitAnimator::DustEffectJump, &game::UnitAnimator::ShowDustEffectJump,
       0.13f}};
  // One player serves all four cases, since each effect has its own name to be found by.
  Fighter f = MakePlayer(glm::vec3(1.0f, 0.0f, 2.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneTemplate effect{c.name, [](eng::SceneObject&) {}};
    f.bridge->*c.field = &effect;
    (f.bridge->*c.show)();
    eng::SceneObject* made = eng::SceneObject::Find(c.name);
    ASSERT_NE(made, nullptr);
    glm::vec3 p = made->transform().position();
    EXPECT_NEAR(glm::distance(p, glm::vec3(1.0f, c.height, 2.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(made->transform().parent(), nullptr);
    // The bridge holds only a pointer to the template, which is local to this pass, so the field
    // is cleared before the template goes out of scope.
    f.bridge->*c.field = nullptr;
  }
}

// The block flash shows its reach ahead of the unit, the way the unit faces.
TEST_F(UnitAnimatorTest, TheBlockFlashShowsItsReachAheadAlongTheFacing) {
  Fighter f = MakePlayer(glm::vec3(1.0f, 0.0f, 2.0f));
  eng::SceneTemplate effect{"Block", [](eng::SceneObject&) {}};
  f.bridge->DefendEffect = &effect;
  // The reach has to be set here: the test above leaves it alone and expects the same flash at the
  // unit's own x.
  f.bridge->defendEffectReach = 0.4f;
  for (DIRECTION facing : {DIRECTION::Right, DIRECTION::Left}) {
    SCOPED_TRACE(static_cast<int>(facing));
    f.bridge->currentDirection = facing;
    f.bridge->ShowDefendEffect();
    eng::SceneObject* made = eng::SceneObject::Find("Block");
    ASSERT_NE(made, nullptr);
    // Facing Right gives x = 1 - 0.4 = 0.6 and facing Left gives 1.4, while the height and z stay
    // the same.
    glm::vec3 expected(1.0f + 0.4f * static_cast<float>(facing), 1.3f, 2.0f);
    EXPECT_NEAR(glm::distance(made->transform().position(), expected), 0.0f, 1e-5f);
    eng::Destroy(made);
    Frames();
  }
}

TEST_F(UnitAnimatorTest, HitFrameAndReadyReachThePlayersCombat) {
  Fighter f = MakePlayer();
  // A player facing Right looks towards negative x, so this target stands one unit in front.
  game_testing::DamageCounter* target = Target(glm::vec3(-1.0f, 0.0f, 0.0f));
  Frames(2);
  f.combat->currentDirection = DIRECTION::Right;
  f.combat->doAttack(Record("Punch1"), UNITSTATE::PUNCH, game::INPUTACTION::PUNCH);
  // The hit is checked after this call because the attack lands on its hit frame, which is called
  // by hand here in place of the animation.
  f.bridge->Check4Hit();
  EXPECT_EQ(target->hits, 1);
  f.bridge->Ready();
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

TEST_F(UnitAnimatorTest, HitFrameWithoutTheOwnersCombatIsLogged) {
  struct Case {
    const char* tag;
    const char* line;
  };
  const Case cases[] = {{"Player", "no player combat component found on gameObject 'Unit'."},
                        {"Enemy", "no enemy AI component found on gameObject 'Unit'."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Built by hand and not with MakePlayer, because the unit must lack the combat component; its
    // tag alone decides which of the two lines is logged.
    engine->BeginBuild();
    eng::SceneObject* unit = Create("Unit");
    unit->tag = c.tag;
    eng::SceneObject* model = Create("Model", unit);
    model->AddComponent<eng::Animator>();
    auto* bridge = model->AddComponent<game::UnitAnimator>();
    engine->EndBuild();
    // Cleared after the build, so the count covers only the two calls below. A count of 1 also
    // means that Ready doesn't log the line again.
    log.Clear();
    bridge->Check4Hit();
    bridge->Ready();  // nothing to forward to: nothing happens
    EXPECT_EQ(log.Count(c.line), 1);
    eng::Destroy(unit);
    Frames();
  }
}

// The first two calls have nothing to check afterwards: they pass by returning without a camera or
// a shake to act on.
TEST_F(UnitAnimatorTest, CamShakeEventShakesTheMainCameraWhenItCan) {
  Fighter f = MakePlayer();
  f.bridge->CamShake(0.5f);  // no camera: nothing
  eng::SceneObject* cam = Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<eng::Camera>();
  f.bridge->CamShake(0.5f);  // a camera without a shake: nothing
  auto* shake = cam->AddComponent<game::CamShake>();
  f.bridge->CamShake(0.5f);
  EXPECT_TRUE(shake->IsRoutineRunning("DoShake"));
}

TEST_F(UnitAnimatorTest, CreationFindsTheAnimatorAndTellsPlayerFromEnemy) {
  Fighter f = MakePlayer();
  EXPECT_EQ(f.bridge->animator.get(), f.animator);
  EXPECT_TRUE(f.bridge->isplayer);
  EXPECT_EQ(f.bridge->currentDirection, DIRECTION::Right);
}

}  // namespace
