#include "game/content/LookBookMovesScene.h"

#include <memory>
#include <string>

#include "engine/animation/ClipBinding.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterRoster.h"
#include "game/content/OpponentAnimations.h"
#include "game/content/OpponentData.h"
#include "game/content/PlayerAnimations.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/PropData.h"
#include "game/content/PropTemplates.h"

namespace game {

namespace {

using Clip = std::shared_ptr<eng::AnimationClip>;
using Page = LookBookMovesScene;

// A figure standing at `x` (and `lift` above the mat) facing screen right
// (toward -X) or screen left, posed as `clip` is at `time`.
eng::SceneObject* Still(eng::Scene& scene, const std::string& name, const FighterLook& look,
                        float x, float lift, bool facesRight, const Clip& clip, float time) {
  eng::SceneObject* figure = scene.CreateObject(name);
  figure->transform().SetPosition({x, lift, 0.0f});
  figure->transform().SetRotation(eng::Rotation::Euler(0, facesRight ? -90.0f : 90.0f, 0));
  FighterFigure::Build(*figure, look);
  eng::ClipBinding(clip, *figure, {}).Apply(time);
  return figure;
}

void AddCamera(eng::Scene& scene, float distance) {
  eng::SceneObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetPosition({0.0f, Page::kCameraHeight, distance});
  camera->transform().SetRotation(eng::Rotation::Euler(0, 180, 0));
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = Page::kFieldOfView;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
}

const FighterLook& OpponentLook() {
  static const FighterLook look = OpponentData::Load().palette.at(1);
  return look;
}

// The player (left) lands a blow on an opponent (right) standing in its guard.
void Exchange(eng::Scene& scene, int pair, const Clip& blow, float hitTime) {
  const float middle = Page::kPairSpacing * static_cast<float>(1 - pair);
  const std::string n = std::to_string(pair + 1);
  const Clip guard = OpponentAnimations::Idle();
  Still(scene, "Attacker" + n, PlayerFighterTemplate::Look(), middle + Page::kReach / 2, 0.0f, true,
        blow, hitTime);
  Still(scene, "Target" + n, OpponentLook(), middle - Page::kReach / 2, 0.0f, false, guard, 0.0f);
}

void Blows(eng::Scene& scene) {
  const PlayerAttackData attacks = PlayerAttackData::Load();
  using Move = PlayerAnimations::Move;
  const struct {
    const PlayerAttackData::Attack& record;
    Move move;
  } blows[] = {{attacks.PunchCombo[0], Move::Jab},
               {attacks.PunchCombo[1], Move::Cross},
               {attacks.KickCombo[0], Move::FrontKick}};
  for (int i = 0; i < 3; ++i) {
    const auto& b = blows[i];
    Exchange(scene, i, PlayerAnimations::Attack(b.move, b.record.hitTime, b.record.record->duration),
             b.record.hitTime);
  }
}

// Six moments of the player's knock-down clips, at the heights the throw
// carries the body to (up from the mat as the knock-down's own forces do).
void KnockDown(eng::Scene& scene) {
  const struct {
    Clip clip;
    float time;
  } frames[] = {{PlayerAnimations::KnockDownUp(), 0.06f},   {PlayerAnimations::KnockDownUp(), 0.3f},
                {PlayerAnimations::KnockDownDown(), 0.25f}, {PlayerAnimations::KnockDownEnd(), 0.06f},
                {PlayerAnimations::KnockDownEnd(), 0.16f},  {PlayerAnimations::KnockDownEnd(), 0.7f}};
  for (int i = 0; i < 6; ++i) {
    Still(scene, "Frame" + std::to_string(i + 1), PlayerFighterTemplate::Look(), Page::kFrameX[i],
          Page::kFrameLift[i], false, frames[i].clip, frames[i].time);
  }
}

void HoldBat(eng::SceneObject& figure) {
  auto* skeleton = figure.GetComponent<eng::Skeleton>();
  eng::Transform* hand = skeleton ? skeleton->joint(eng::Skeleton::kHandR) : nullptr;
  if (hand) eng::Instantiate(PropTemplates::HeldBatTemplate(), hand);
}

// The bat in the guard; the bat swung with the blow its record plays, at its
// hit time; the player's block against an opponent's jab.
void Weapons(eng::Scene& scene) {
  const PropData::WeaponStats& bat = PropData::Shipped().bat;
  const PlayerAttackData attacks = PlayerAttackData::Load();
  const PlayerAttackData::Attack* swing = &attacks.PunchCombo.back();
  for (const auto& a : attacks.PunchCombo) {
    if (a.record->animTrigger == bat.attack->animTrigger) swing = &a;
  }
  const Clip swung = PlayerAnimations::Attack(PlayerAnimations::Move::Hook, swing->hitTime,
                                              swing->record->duration);
  const float left = Page::kPairSpacing;
  HoldBat(*Still(scene, "BatHeld", PlayerFighterTemplate::Look(), left, 0.0f, true,
                 PlayerAnimations::Idle(), 0.0f));
  Exchange(scene, 1, swung, swing->hitTime);
  HoldBat(*scene.Find("Attacker2"));
  const OpponentData data = OpponentData::Load();
  const OpponentData::Attack& jab = data.attacks.front();
  const float middle = -Page::kPairSpacing;
  Still(scene, "Defender", PlayerFighterTemplate::Look(), middle + Page::kReach / 2, 0.0f, true,
        PlayerAnimations::Defend(), 0.25f);
  Still(scene, "Jabber", OpponentLook(), middle - Page::kReach / 2, 0.0f, false,
        OpponentAnimations::Attack(OpponentAnimations::Move::Punch, jab.hitTime,
                                   jab.record->duration),
        jab.hitTime);
}

void RegisterPage(std::string_view name, void (*build)(eng::Scene&), float distance) {
  eng::SceneManager::Register(std::string(name), [build, distance](eng::Scene& scene) {
    // The ring and the hall without the crowd: the poses read against the
    // dark hall, and the shot tests count the figures' own colours.
    ArenaBuilder::BuildRingAndHall(scene);
    build(scene);
    AddCamera(scene, distance);
  });
}

}  // namespace

void LookBookMovesScene::Register() {
  RegisterPage(kBlows, Blows, kCameraDistance);
  RegisterPage(kKnockDown, KnockDown, kKnockDownCameraDistance);
  RegisterPage(kWeapons, Weapons, kCameraDistance);
}

}  // namespace game
