#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/animation/ClipBinding.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Rotation.h"
#include "game/GameFixture.h"
#include "game/content/OpponentAnimations.h"
#include "game/content/OpponentData.h"
#include "game/content/PlayerAnimations.h"
#include "game/content/PlayerAttackData.h"

namespace game_testing {
namespace {

using eng::Skeleton;
using Clip = std::shared_ptr<eng::AnimationClip>;

// Where a blow meets the body it strikes, at the frame its hit check runs, in
// a standard exchange: two 1.8 m fighters face to face, the attacker at the
// opponents' attack range (root to root), the target in its guard; ground
// blows strike a target lying on its back at the record's reach. Every record
// of the player and of the opponents must land within kGoal of the body:
// neither short of it nor through it.
constexpr float kGoal = 0.15f;
constexpr float kFistRadius = 0.045f;
constexpr float kFootRadius = 0.05f;

struct Part {
  const char* name;
  std::string_view from, to;  // a capsule between two joints (`to` empty: a sphere)
  float radius;
  glm::vec3 lift{0.0f};  // the sphere's centre above its joint
};
const std::vector<Part>& BodyParts() {
  static const std::vector<Part> parts = {
      {"head", Skeleton::kHead, {}, 0.11f, {0, 0.1f, 0}},
      {"torso", Skeleton::kPelvis, Skeleton::kNeck, 0.14f},
      {"left thigh", Skeleton::kThighL, Skeleton::kShinL, 0.08f},
      {"right thigh", Skeleton::kThighR, Skeleton::kShinR, 0.08f},
      {"left shin", Skeleton::kShinL, Skeleton::kFootL, 0.055f},
      {"right shin", Skeleton::kShinR, Skeleton::kFootR, 0.055f},
  };
  return parts;
}

float ToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

enum class Striker { HandL, HandR, FootL, FootR };

struct Row {
  std::string who, record, move;
  Striker striker;
  Clip clip;
  float hitTime;
  bool lyingTarget = false;
  float reach = 0.95f;      // root to root
  float rootHeight = 0.0f;  // the attacker's, above the mat
};

struct Contact {
  float gap;  // from the striking surface to the body's; below 0 inside it
  float height;
  std::string part;
};

class ContactDistanceTest : public GameFixture {
 protected:
  Skeleton* Figure(const std::string& name, glm::vec3 at, float turn) {
    eng::SceneObject* o = Create(name);
    o->transform().SetPosition(at);
    o->transform().SetRotation(eng::Rotation::Euler(0, turn, 0));
    auto* s = o->AddComponent<Skeleton>();
    s->Build();
    return s;
  }
  static glm::vec3 At(const Skeleton& s, std::string_view joint) {
    return s.joint(joint)->position();
  }
  // The striking surfaces: the fist's centre ahead of the wrist; the ankle and
  // the ball of the foot.
  static std::vector<glm::vec3> Surfaces(const Skeleton& s, Striker striker) {
    auto fist = [&](std::string_view lower, std::string_view hand) {
      const glm::vec3 w = At(s, hand);
      return std::vector<glm::vec3>{w + 0.07f * glm::normalize(w - At(s, lower))};
    };
    auto foot = [&](std::string_view joint) {
      const eng::Transform* f = s.joint(joint);
      return std::vector<glm::vec3>{f->position(),
                                    f->position() + f->rotation() * glm::vec3(0, -0.03f, 0.15f)};
    };
    switch (striker) {
      case Striker::HandL:
        return fist(Skeleton::kLowerArmL, Skeleton::kHandL);
      case Striker::HandR:
        return fist(Skeleton::kLowerArmR, Skeleton::kHandR);
      case Striker::FootL:
        return foot(Skeleton::kFootL);
      case Striker::FootR:
        return foot(Skeleton::kFootR);
    }
    return {};
  }

  Contact Measure(const Row& row, const Clip& guard, const Clip& lying) {
    Skeleton* attacker = Figure("Attacker-" + row.record, {0, row.rootHeight, 0}, 0);
    Skeleton* target = Figure("Target-" + row.record, {0, 0, row.reach}, 180);
    eng::ClipBinding(row.clip, *attacker->gameObject(), {}).Apply(row.hitTime);
    const Clip& pose = row.lyingTarget ? lying : guard;
    eng::ClipBinding(pose, *target->gameObject(), {}).Apply(pose->length);
    const float radius = row.striker <= Striker::HandR ? kFistRadius : kFootRadius;
    Contact best{1e9f, 0.0f, ""};
    for (const glm::vec3 p : Surfaces(*attacker, row.striker)) {
      for (const Part& part : BodyParts()) {
        const glm::vec3 a = At(*target, part.from) + part.lift;
        const glm::vec3 b = part.to.empty() ? a : At(*target, part.to);
        const float gap = ToSegment(p, a, b) - part.radius - radius;
        if (gap < best.gap) best = {gap, p.y, part.name};
      }
    }
    return best;
  }

  static std::vector<Row> Rows() {
    using PA = game::PlayerAnimations;
    using OA = game::OpponentAnimations;
    const game::PlayerAttackData p = game::PlayerAttackData::Load();
    const game::OpponentData o = game::OpponentData::Load();
    std::vector<Row> rows;
    auto player = [&](const game::PlayerAttackData::Attack& a, const char* move, PA::Move m,
                      Striker s) {
      Row r{"player", a.record->animTrigger, move, s,
            PA::Attack(m, a.hitTime, a.record->duration), a.hitTime};
      r.lyingTarget = a.record->isGroundAttack;
      if (r.lyingTarget) r.reach = a.record->collDistance;
      rows.push_back(r);
    };
    player(p.PunchCombo[0], "jab", PA::Move::Jab, Striker::HandL);
    player(p.PunchCombo[1], "cross", PA::Move::Cross, Striker::HandR);
    player(p.PunchCombo[2], "hook", PA::Move::Hook, Striker::HandL);
    player(p.KickCombo[0], "front kick", PA::Move::FrontKick, Striker::FootL);
    player(p.KickCombo[1], "side kick", PA::Move::SideKick, Striker::FootR);
    player(p.KickCombo[2], "round kick", PA::Move::RoundKick, Striker::FootR);
    player(p.GroundPunchData, "ground punch", PA::Move::GroundPunch, Striker::HandR);
    player(p.GroundKickData, "ground kick", PA::Move::GroundKick, Striker::FootR);
    // The jump kick hits all through its kick; measured as it starts, the
    // kicker's feet a hand's breadth off the mat on the way down.
    Row jump{"player", p.JumpKickData.record->animTrigger, "jump kick", Striker::FootL,
             PA::JumpKick(p.JumpKickData.hitTime), p.JumpKickData.hitTime};
    jump.rootHeight = 0.25f;
    rows.push_back(jump);
    const OA::Move moves[] = {OA::Move::Punch, OA::Move::Hook, OA::Move::Kick};
    const char* names[] = {"jab", "hook", "front kick"};
    const Striker strikers[] = {Striker::HandL, Striker::HandR, Striker::FootR};
    for (std::size_t i = 0; i < o.attacks.size(); ++i) {
      const auto& a = o.attacks[i];
      rows.push_back({"opponent", a.record->animTrigger, names[i % 3], strikers[i % 3],
                      OA::Attack(moves[i % 3], a.hitTime, a.record->duration), a.hitTime});
    }
    return rows;
  }
};

// The table is printed for every run; TURNBUCKLE_CONTACT_TABLE names a file to
// write it to as well (docs/contact-distances.md takes it).
TEST_F(ContactDistanceTest, EveryBlowLandsOnTheBodyAtItsHitCheck) {
  const Clip playerGuard = game::PlayerAnimations::Idle();
  const Clip opponentGuard = game::OpponentAnimations::Idle();
  const Clip lying = game::OpponentAnimations::KnockDownEnd();
  std::string table =
      "| attacker | record | move | hit check (s) | gap (m) | height (m) | part struck |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const Row& row : Rows()) {
    // Each side strikes the other's figure.
    const Clip& guard = row.who == "player" ? opponentGuard : playerGuard;
    const Contact c = Measure(row, guard, lying);
    table += fmt::format("| {} | {} | {} | {:.3f} | {:+.2f} | {:.2f} | {} |\n", row.who,
                         row.record, row.move, row.hitTime, c.gap, c.height, c.part);
    EXPECT_LE(std::abs(c.gap), kGoal) << row.who << " " << row.record << " (" << row.move
                                      << ") meets the " << c.part << " " << c.gap << " m off";
  }
  std::cout << table;
  if (const char* file = std::getenv("TURNBUCKLE_CONTACT_TABLE")) std::ofstream(file) << table;
}

}  // namespace
}  // namespace game_testing
