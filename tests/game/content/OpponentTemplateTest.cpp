/*
 * Spawns opponents from the shipped data and steps physics and animation to check that the parts
 * agree. The data supplies attack records and looks, Build makes an animator controller from it,
 * and Spawn joins both into a root with the fighting code and a child model with the animator. A
 * trigger starts a state on the model, and that state's clip calls a method by name at a set time.
 * The tests that play animations let two steps pass before they act. The last ones feed documents
 * and a bad path to the data reader without a scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFixture.h"
#include "game/content/OpponentAnimatorController.h"
#include "game/content/OpponentData.h"
#include "game/content/OpponentTemplate.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/StateMachineFunctions.h"
#include "game/fighters/UnitAnimator.h"

namespace game_testing {
namespace {

using eng::AnimatorParameterType;
using game::EnemyAI;
using game::OpponentAnimatorController;
using game::OpponentData;
using game::OpponentTemplate;

// Counts the hit frames and the ends of animations that reach the model.
class ModelEvents : public eng::Component {
 public:
  ModelEvents() {
    Expose("Check4Hit", &ModelEvents::Hit);
    Expose("Ready", &ModelEvents::Ready);
  }
  // One entry for each event, holding the game time in seconds, so the size tells how often a hit
  // came and the entry tells when.
  std::vector<double> hits;
  int readies = 0;

 private:
  void Hit() { hits.push_back(eng::Time::time); }
  void Ready() { ++readies; }
};

class OpponentTemplateTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->AddSystem<eng::PhysicsWorld>();
    engine->AddSystem<eng::AnimationSystem>();
    data = OpponentData::Load();
    // Built from the data, which therefore has to be loaded first. All opponents spawned within a
    // test share this one controller.
    controller = OpponentAnimatorController::Build(data);
  }
  // Takes the first palette entry, so the loaded data must hold at least one look. Without an
  // argument the opponent stands at the origin.
  eng::SceneObject* Spawn(glm::vec3 at = {}) {
    return OpponentTemplate::Spawn(scene(), data, controller, at, data.palette[0]);
  }
  // Finds the model by its UnitAnimator, so the tests do not depend on the child's name.
  eng::SceneObject* Model(eng::SceneObject* root) {
    return root->GetComponentInChildren<game::UnitAnimator>()->gameObject();
  }

  OpponentData data;
  std::shared_ptr<eng::AnimatorController> controller;
};

TEST_F(OpponentTemplateTest, ShippedDataLoadsCleanWithThreeAttacksAndAPalette) {
  // The text after << is evaluated only when the check fails, and then there is at least one line,
  // so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_EQ(data.attacks.size(), 3u);
  EXPECT_GE(data.palette.size(), 4u);
}

TEST_F(OpponentTemplateTest, RootAndModelCarryWhatTheEnemyCodeNeeds) {
  eng::SceneObject* root = Spawn();
  EXPECT_EQ(root->tag, "Enemy");
  EXPECT_EQ(root->layer, eng::LayerMask::NameToLayer("Enemy"));
  auto* ai = root->GetComponent<EnemyAI>();
  ASSERT_NE(ai, nullptr);
  ASSERT_NE(root->GetComponent<eng::Rigidbody>(), nullptr);
  // With free rotation, contacts could tip the capsule over and the figure with it.
  EXPECT_TRUE(root->GetComponent<eng::Rigidbody>()->freezeRotation());
  // Comparing addresses shows that the AI points at the components of its own root, which a mere
  // null check would not.
  EXPECT_EQ(ai->capsule.get(), root->GetComponent<eng::CapsuleCollider>());
  EXPECT_EQ(ai->rb.get(), root->GetComponent<eng::Rigidbody>());
  EXPECT_NE(root->GetComponent<game::HealthSystem>(), nullptr);
  EXPECT_TRUE(ai->enableAI);
  eng::SceneObject* model = Model(root);
  EXPECT_NE(model, root);
  EXPECT_EQ(model->transform().parent(), &root->transform());
  EXPECT_NE(model->GetComponent<eng::Animator>(), nullptr);
  EXPECT_EQ(ai->animator.get(), model->GetComponent<game::UnitAnimator>());
  EXPECT_EQ(ai->AttackList.size(), data.attacks.size());
  EXPECT_EQ(ai->defendChance, data.defendChance);
  EXPECT_EQ(ai->attackInterval, data.attackInterval);
}

// Each opponent writes itself into its records, so none may share another's.
TEST_F(OpponentTemplateTest, EachOpponentHasItsOwnAttackRecords) {
  auto* a = Spawn()->GetComponent<EnemyAI>();
  auto* b = Spawn({3, 0, 0})->GetComponent<EnemyAI>();
  for (std::size_t i = 0; i < a->AttackList.size(); ++i) {
    // Both opponents are alive here, so different addresses mean different records. The trigger
    // compared next shows that each is still a copy of the same entry in the data.
    EXPECT_NE(a->AttackList[i], b->AttackList[i]);
    EXPECT_EQ(a->AttackList[i]->animTrigger, data.attacks[i].record->animTrigger);
  }
}

// The body turns a Left-facing unit toward +Z: its figure must then look along
// +X, the way Left points.
TEST_F(OpponentTemplateTest, FigureLooksTheWayTheBodyFaces) {
  eng::SceneObject* root = Spawn();
  auto* ai = root->GetComponent<EnemyAI>();
  for (auto [dir, expectedX] :
       {std::pair{game::DIRECTION::Left, 1.0f}, std::pair{game::DIRECTION::Right, -1.0f}}) {
    // The direction is read back without a step in between, so the turn must take effect within
    // the call. For Left the body looks along +Z and the model along +X, which means the model is
    // mounted a quarter turn from its root; Right gives the mirrored -X.
    ai->TurnToDir(dir);
    glm::vec3 look = Model(root)->transform().forward();
    EXPECT_NEAR(look.x, expectedX, 1e-4f);
    EXPECT_NEAR(look.z, 0.0f, 1e-4f);
  }
}

TEST_F(OpponentTemplateTest, ControllerHasEveryParameterTheEnemyWrites) {
  struct Want {
    const char* name;
    AnimatorParameterType type;
  };
  // The fixed names come first, and the loop below adds the trigger of each attack in the data, so
  // a new attack in the file is covered without a change here.
  std::vector<Want> wants = {{"Idle", AnimatorParameterType::Trigger},
                             {"Hit1", AnimatorParameterType::Trigger},
                             {"Hit2", AnimatorParameterType::Trigger},
                             {"Defend", AnimatorParameterType::Trigger},
                             {"KnockDown_Up", AnimatorParameterType::Trigger},
                             {"KnockDown_Down", AnimatorParameterType::Trigger},
                             {"KnockDown_End", AnimatorParameterType::Trigger},
                             {"StandUp", AnimatorParameterType::Trigger},
                             {"GroundHit", AnimatorParameterType::Trigger},
                             {"Death", AnimatorParameterType::Trigger},
                             {"isDead", AnimatorParameterType::Bool},
                             {"MovementSpeed", AnimatorParameterType::Float}};
  for (const auto& a : data.attacks) {
    // The pointer stays valid because the records belong to the fixture's data, which outlives
    // this list.
    wants.push_back({a.record->animTrigger.c_str(), AnimatorParameterType::Trigger});
  }
  for (const Want& w : wants) {
    // The index is asserted before the cast, since a negative one turned into size_t would become
    // a huge position in the list.
    int i = controller->FindParameter(w.name);
    ASSERT_GE(i, 0) << w.name;
    EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(i)].type, w.type) << w.name;
  }
}

TEST_F(OpponentTemplateTest, EachAttackClipHitsAtItsFrameAndLastsItsDuration) {
  for (const auto& a : data.attacks) {
    // An attack's state carries the same name as its trigger, which is why the trigger text finds
    // it.
    const eng::AnimatorState* s = controller->state(a.record->animTrigger);
    ASSERT_NE(s, nullptr) << a.record->animTrigger;
    ASSERT_NE(s->clip, nullptr);
    EXPECT_FLOAT_EQ(s->clip->length, a.record->duration);
    // Exactly one event, because a second Check4Hit in the clip would test for a hit twice in one
    // blow.
    ASSERT_EQ(s->clip->events().size(), 1u);
    EXPECT_EQ(s->clip->events()[0].function, "Check4Hit");
    EXPECT_FLOAT_EQ(s->clip->events()[0].time, a.hitTime);
  }
}

// The whole path: ATTACK fires the trigger, the animation reaches its hit frame.
TEST_F(OpponentTemplateTest, AnAttackReachesCheck4HitAtItsHitFrame) {
  eng::SceneObject* root = Spawn();
  auto* events = Model(root)->AddComponent<ModelEvents>();
  Step(2);
  auto* ai = root->GetComponent<EnemyAI>();
  // With the AI off, the only attack is the one called for below, so a count of one hit means
  // something.
  ai->enableAI = false;
  const double start = eng::Time::time;
  ai->ATTACK();
  // One second reaches past the hit frame and leaves time for an unwanted second hit to show up in
  // the count.
  StepSeconds(1.0);
  ASSERT_EQ(events->hits.size(), 1u);
  // The first call uses the first attack in the data. The tolerance of 2/60, about 0.033 s, is two
  // frames at 60 a second, since triggers and events are handled on whole steps and not at exact
  // times.
  EXPECT_NEAR(events->hits[0] - start, data.attacks[0].hitTime, 2.0 / 60.0);
}

TEST_F(OpponentTemplateTest, AFinishedBlockSaysReadyButABrokenOneDoesNot) {
  eng::SceneObject* root = Spawn();
  eng::SceneObject* model = Model(root);
  auto* events = model->AddComponent<ModelEvents>();
  auto* animator = model->GetComponent<eng::Animator>();
  Step(2);
  animator->SetTrigger("Defend");
  StepSeconds(1.0);
  // The block has played to its end by now, which gives one Ready and the return to Idle. The
  // counter is not reset, so the same 1 at the end shows that the second block added none.
  EXPECT_EQ(events->readies, 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

  animator->SetTrigger("Defend");
  // Only 0.1 s in, the block is still playing when the hit breaks it off.
  StepSeconds(0.1);
  animator->SetTrigger("Hit1");  // the hit reaction times its own Ready
  StepSeconds(0.2);
  EXPECT_EQ(events->readies, 1);
}

TEST_F(OpponentTemplateTest, ADeadBodyAnswersNoTrigger) {
  eng::SceneObject* model = Model(Spawn());
  auto* animator = model->GetComponent<eng::Animator>();
  Step(2);
  // A bool keeps its value until it is set again, so the body stays marked as dead through all the
  // triggers tried below.
  animator->SetBool("isDead", true);
  animator->SetTrigger("Death");
  StepSeconds(0.5);
  for (const char* t : {"Idle", "Hit1", "StandUp", "Defend"}) {
    animator->SetTrigger(t);
    // Three steps give a wrong transition time to begin before the state is read. The same body
    // takes all four triggers in turn, so one that lingered would show in a later round as well.
    Step(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Death")) << t;
  }
}

TEST_F(OpponentTemplateTest, StartDrawsANameFromTheShippedList) {
  std::ifstream in(std::string(TURNBUCKLE_DATA_DIR) + "/EnemyNames.txt");
  std::vector<std::string> names;
  // Lines are kept whole, so the drawn name must equal a complete line of the file.
  for (std::string line; std::getline(in, line);) names.push_back(line);
  auto* ai = Spawn()->GetComponent<EnemyAI>();
  // The name is not read straight after Spawn, because it is drawn when the component starts,
  // during these steps.
  Step(2);
  EXPECT_FALSE(ai->enemyName.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), ai->enemyName), names.end()) << ai->enemyName;
}

TEST_F(OpponentTemplateTest, CareerLooksComeFromEveryEntryOfThePalette) {
  std::vector<int> seen(data.palette.size(), 0);
  // The draw is random, and 200 tries make a miss negligible: if each of 4 entries is equally
  // likely, one of them stays unseen with a chance of 0.75 to the power of 200, about 1e-25.
  for (int i = 0; i < 200; ++i) {
    game::FighterLook look = OpponentTemplate::RandomLook(data);
    for (std::size_t j = 0; j < data.palette.size(); ++j) {
      // A match adds 1 and a mismatch 0. Primary colour and height together serve as the identity
      // of an entry.
      seen[j] += look.primary == data.palette[j].primary && look.height == data.palette[j].height;
    }
  }
  for (std::size_t j = 0; j < seen.size(); ++j) EXPECT_GT(seen[j], 0) << "palette entry " << j;
  // The sum is 200 only if each draw matches one entry. A look from outside the palette would
  // lower it, and two entries with the same primary and height would raise it.
  EXPECT_EQ(std::accumulate(seen.begin(), seen.end(), 0), 200);
}

TEST(OpponentDataTest, BadDocumentsSayWhatIsWrong) {
  const char* good_attack = R"({"animTrigger": "P", "damage": 1, "duration": 0.4, "hitTime": 0.1})";
  const char* look = R"({"skin": [1,1,1], "primary": [0,0,1], "secondary": [1,0,0]})";
  // Wraps one attack and one look into a document. The extra text must bring its own leading
  // comma, as it is put straight after the palette, and without a palette argument the good look
  // above is used.
  auto doc = [&](std::string attack, std::string extra = "", std::string palette = "") {
    return R"({"attacks": [)" + attack + R"(], "palette": [)" + (palette.empty() ? look : palette) +
           "]" + extra + "}";
  };
  struct Case {
    std::string text;
    std::string error;
  };
  // The first row shows that the base document passes, so a later fault comes from the part that
  // row changes. Indexes in messages count from 0. 4294967297 is 2^32 + 1, which would become a
  // harmless 1 if cut to 32 bits, so the range has to be checked on the full value. An attack
  // range of 1.4 is refused with a hitZRange of 2, whose half is 1, and accepted with 3, whose
  // half is 1.5.
  const Case cases[] = {
      {doc(good_attack), ""},
      {R"({"palette": [)" + std::string(look) + "]}", "attacks: expected a non-empty list"},
      {doc(R"({"animTrigger": "", "duration": 0.4})"), "attacks[0].animTrigger: must not be empty"},
      {doc(R"({"animTrigger": "P", "duration": 0.4, "hitTime": 0.4})"),
       "attacks[0].hitTime: must lie within the duration"},
      {doc(R"({"animTrigger": "P", "damage": "4"})"), "attacks[0].damage: wrong kind of value"},
      {doc(R"({"animTrigger": "P", "reach": 2})"), "attacks[0].unknown field 'reach'"},
      {doc(good_attack, R"(, "defendChance": 120)"),
       "defendChance: expected a number from 0 to 100"},
      {doc(good_attack, R"(, "walkSpeed": 1e6)"), "walkSpeed: expected a number from 0 to 20"},
      {doc(good_attack, R"(, "maxHp": 4294967297)"),
       "maxHp: expected a whole number from 1 to 100000"},
      {doc(good_attack, R"(, "standUpTime": 1e30)"), "standUpTime: expected a number from 0 to 60"},
      {doc(R"({"animTrigger": "P", "damage": 4294967297})"),
       "attacks[0].damage: expected a whole number from 0 to 10000"},
      {doc(R"({"animTrigger": "P", "collDistance": -3})"),
       "attacks[0].collDistance: expected a number from 0 to 10"},
      {doc(good_attack, R"(, "attackInterval": 0)"), "attackInterval: must be above 0"},
      {doc(good_attack, R"(, "attackRangeDistance": 1.4, "hitZRange": 2)"),
       "attackRangeDistance: must stay below half of hitZRange, or opponents spread in depth never "
       "come within reach"},
      {doc(good_attack, R"(, "attackRangeDistance": 1.4, "hitZRange": 3)"), ""},
      {doc(good_attack, R"(, "lookaheadDistance": -0.1)"),
       "lookaheadDistance: expected a number from 0 to 10"},
      {doc(good_attack, "", R"({"skin": [1,1], "primary": [0,0,1], "secondary": [1,0,0]})"),
       "palette[0].skin: expected [r, g, b]"},
      {doc(good_attack, "", R"({"skin": [1,1,2], "primary": [0,0,1], "secondary": [1,0,0]})"),
       "palette[0].skin: each part must be a number from 0 to 1"},
  };
  for (const Case& c : cases) {
    OpponentData out;
    EXPECT_EQ(OpponentData::FromJson(nlohmann::json::parse(c.text), out), c.error) << c.text;
  }
}

TEST(OpponentDataTest, AMissingFileLogsAndFallsBackToAHarmlessJab) {
  // These tests have no fixture to supply a log, and the capture must exist before Load runs to
  // catch its line.
  eng::LogCapture log;
  OpponentData d = OpponentData::Load("/nonexistent/opponents.json");
  EXPECT_TRUE(log.Contains("opponents: /nonexistent/opponents.json: cannot be read"));
  ASSERT_EQ(d.attacks.size(), 1u);
  EXPECT_EQ(d.attacks[0].record->damage, 0);
  // Spawning takes a look from the palette, so even the fallback data has to hold one.
  EXPECT_FALSE(d.palette.empty());
}

}  // namespace
}  // namespace game_testing
