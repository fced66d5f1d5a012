/*
 * Tests the practice pieces: a hanging bag that raises dust where it is touched, a bag that swings
 * when it takes a blow, and an image that fills up with physics steps. The dust tests throw a ball
 * and compare the dust among the bag's children with the contacts that a counter on the same
 * object receives. The blow tests skip the ball, call Hit directly and measure how far the bag's
 * middle travels. The fill tests step frames of different lengths and read the image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/content/MatchResources.h"
#include "game/content/PracticeBag.h"
#include "game/fighters/DamageObject.h"
#include "game/match/MatchSceneFixture.h"
#include "game/match/PunchingBagHits.h"
#include "game/match/PunchingBagScript.h"
#include "game/match/RectRotationScript.h"

namespace {

using game::MatchResources;
using game::PunchingBagScript;
using game::RectRotationScript;

constexpr float kStep = 0.02f;

// Counts the contacts the bag is told about.
class ContactCounter : public eng::Component {
 public:
  // Enter and Stay both add to this, so a touch lasting three steps counts as three contacts, not
  // one.
  int contacts = 0;
  void OnCollisionEnter(const eng::Collision&) override { ++contacts; }
  void OnCollisionStay(const eng::Collision&) override { ++contacts; }
};

// A bag hanging from a joint 1.5 m above its middle, and a ball thrown at it.
class PunchingBagTest : public game_testing::MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    // The physics system and the dust resource are put in place before the load, so the bag's
    // bodies and script find them from the start.
    engine->AddSystem<eng::PhysicsWorld>();
    MatchResources::Register();
    Load([this](eng::Scene& s) {
      bag = s.CreateObject("PunchingBag");
      bag->transform().SetPosition({0.0f, 3.0f, 0.0f});
      bag->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 1.6f, 0.6f});
      auto* body = bag->AddComponent<eng::Rigidbody>();
      body->SetMass(3.0f);
      // The anchor is relative to the bag, so with its middle at y 3 the pivot lies at y 4.5.
      bag->AddComponent<eng::PointJoint>()->anchor = {0.0f, 1.5f, 0.0f};
      bag->AddComponent<PunchingBagScript>();
      // Sits on the bag itself so that it is told of the same collisions as the bag's script.
      counter = bag->AddComponent<ContactCounter>();
    });
    Step(1, kStep);
  }

  // The ball starts with about 0.7 m between its surface and the bag's near face. At speed 8 it
  // gets there in roughly five steps of 0.02 s, at speed 3 in roughly twelve. Gravity is off, so
  // it flies level at the bag's middle.
  void Throw(float speed) {
    eng::SceneObject* ball = scene().CreateObject("Ball");
    ball->transform().SetPosition({1.2f, 3.0f, 0.0f});
    ball->AddComponent<eng::SphereCollider>()->SetRadius(0.2f);
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({-speed, 0.0f, 0.0f});
  }

  std::vector<eng::SceneObject*> dust() {
    std::vector<eng::SceneObject*> out;
    // Looks only at direct children and goes by name, so dust that was not attached to the bag
    // would not be found.
    for (eng::Transform* child : bag->transform().children()) {
      if (child->gameObject()->name == MatchResources::kDust) out.push_back(child->gameObject());
    }
    return out;
  }

  eng::SceneObject* bag = nullptr;
  ContactCounter* counter = nullptr;
};

TEST_F(PunchingBagTest, DustAppearsBelowTheBagAndFollowsItsSwing) {
  Throw(8.0f);
  eng::SceneObject* first = nullptr;
  // Waits for at most one simulated second and stops in the step in which the first dust appears.
  for (int i = 0; i < 50 && !first; ++i) {
    Step(1, kStep);
    if (!dust().empty()) first = dust().front();
  }
  ASSERT_NE(first, nullptr) << "the ball never reached the bag";
  // Must be read in that same step: straight down by 2.21 in world axes describes the dust only at
  // birth, before the swing tilts the offset.
  glm::vec3 bornAt = first->transform().position();
  EXPECT_NEAR(glm::distance(bornAt, bag->transform().position() - glm::vec3(0, 2.21f, 0)), 0.0f,
              1e-4f);
  // The dot product of two unit quaternions is 1 when they are equal, so this says the dust starts
  // without any rotation.
  EXPECT_NEAR(glm::dot(first->transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-4f);
  // If the dust is carried rigidly, this offset put through the bag's later pose must give the
  // dust's later position.
  glm::vec3 local = first->transform().localPosition();
  // A Ref turns empty when its object is destroyed, while the raw pointer would dangle if the dust
  // had cleared itself during the next 20 steps.
  eng::Ref<eng::SceneObject> watched = first;
  Step(20, kStep);
  ASSERT_TRUE(watched);
  glm::vec3 now = watched->transform().position();
  EXPECT_GT(glm::distance(now, bornAt), 0.1f) << "the bag swung and took its dust along";
  EXPECT_NEAR(glm::distance(now, bag->transform().TransformPoint(local)), 0.0f, 1e-4f);
}

TEST_F(PunchingBagTest, EveryReportedContactStepRaisesOneDust) {
  Throw(3.0f);
  int made = 0;
  for (int i = 0; i < 40; ++i) {
    // Compares step by step, because equal totals could hide one step with two puffs and another
    // with none.
    int before = counter->contacts;
    std::size_t had = dust().size();
    Step(1, kStep);
    made += static_cast<int>(dust().size() - had);
    EXPECT_EQ(dust().size() - had, static_cast<std::size_t>(counter->contacts - before));
  }
  // Without this, a ball that missed would pass the next check as 0 equals 0.
  EXPECT_GE(made, 1);
  EXPECT_EQ(made, counter->contacts);
}

TEST_F(PunchingBagTest, DustClearsItselfAway) {
  Throw(8.0f);
  eng::Ref<eng::SceneObject> first;
  for (int i = 0; i < 50 && !first; ++i) {
    Step(1, kStep);
    if (!dust().empty()) first = dust().front();
  }
  ASSERT_TRUE(first);
  Step(40, kStep);  // longer than its time to live
  EXPECT_FALSE(first);
}

TEST_F(PunchingBagTest, WithoutTheDustResourceTheBagSaysSoOnce) {
  eng::Resources::Remove(MatchResources::kDust);
  Throw(3.0f);
  Step(40, kStep);
  // With fewer than two contacts, a single log line would not prove that the message is held back
  // after the first.
  ASSERT_GE(counter->contacts, 2);
  EXPECT_TRUE(dust().empty());
  int lines = 0;
  for (const auto& l : log.lines())
    lines += l.text.find(MatchResources::kDust) != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// sign is the direction of the expected swing along X, opposite to the side the attacker stands
// on: an attacker at 1 gives -1.
struct BlowCase {
  const char* label;
  float attackerX;
  bool knockDown;
  float sign;
};

class PracticeBagBlowTest : public game_testing::MatchSceneFixture,
                            public testing::WithParamInterface<BlowCase> {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    engine->AddSystem<eng::PhysicsWorld>();
    game::PracticeBag::Register();
    Load([](eng::Scene&) {});
  }
  // How far the bag's middle swings along X within two seconds of the blow.
  float Swing(float attackerX, bool knockDown, eng::SceneObject** bagOut = nullptr) {
    eng::SceneObject* bag = eng::Instantiate(eng::Resources::LoadTemplate(game::PracticeBag::kName),
                                             glm::vec3(0.0f, game::PracticeBag::kHangHeight, 0.0f),
                                             glm::quat(1, 0, 0, 0));
    eng::SceneObject* attacker = scene().CreateObject("Attacker");
    attacker->transform().SetPosition({attackerX, 0.0f, 0.0f});
    // Gives the new bag and attacker one step in the scene before the blow lands.
    Step(1, kStep);
    game::DamageObject blow(5, attacker);
    blow.knockDown = knockDown;
    bag->GetComponent<game::PunchingBagHits>()->Hit(blow);
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
      Step(1, kStep);
      float x = bag->transform().position().x;
      // Compares by size but keeps the sign, so -0.4 replaces 0.3 and the caller can still tell
      // which way the bag went.
      if (std::abs(x) > std::abs(widest)) widest = x;
    }
    // A caller that passes bagOut keeps the bag to inspect. Otherwise it is destroyed and one step
    // is run, so it is out of the way before another Swing hangs a bag in the same place.
    if (bagOut) {
      *bagOut = bag;
    } else {
      eng::Destroy(bag);
      Step(1, kStep);
    }
    return widest;
  }
};

TEST_P(PracticeBagBlowTest, BlowSwingsTheBagAwayFromTheAttackerOnItsChain) {
  const BlowCase& c = GetParam();
  eng::SceneObject* bag = nullptr;
  float widest = Swing(c.attackerX, c.knockDown, &bag);
  // The product is positive only for a swing to the expected side: -0.5 times -1 is 0.5.
  EXPECT_GT(widest * c.sign, 0.2f);
  // The chain hangs from one chain length above the bag's resting height. If the joint holds, the
  // bag's middle is still that far from the pivot after two seconds of swinging.
  glm::vec3 pivot(0.0f, game::PracticeBag::kHangHeight + game::PracticeBag::kChainLength, 0.0f);
  EXPECT_NEAR(glm::distance(bag->transform().position(), pivot), game::PracticeBag::kChainLength,
              0.03f);
}

INSTANTIATE_TEST_SUITE_P(Blows, PracticeBagBlowTest,
                         testing::Values(BlowCase{"FromTheRight", 1.0f, false, -1.0f},
                                         BlowCase{"FromTheLeft", -1.0f, false, 1.0f},
                                         BlowCase{"KnockDownFromTheLeft", -1.0f, true, 1.0f}),
                         [](const auto& info) { return info.param.label; });

// Uses the parameterised fixture without a parameter, so nothing here may call GetParam. Both
// blows come from the left, which makes both results positive and the ratio below meaningful.
TEST_F(PracticeBagBlowTest, KnockDownBlowSwingsFurther) {
  float light = Swing(-1.0f, false);
  float heavy = Swing(-1.0f, true);
  EXPECT_GT(heavy, light * 1.3f);
}

// The expected fill is a hundredth for each physics step, capped at 1. A hundred frames of 0.01 s
// with a fixed step of 0.02 s hold 50 physics steps, hence 0.5.
struct FillCase {
  float fixedStep;
  float frame;
  int frames;
  float fill;
};

class FillIndicatorTest : public game_testing::MatchSceneFixture,
                          public testing::WithParamInterface<FillCase> {};

TEST_P(FillIndicatorTest, FillsAHundredthPerPhysicsStep) {
  const FillCase& c = GetParam();
  eng::Time::fixedDeltaTime = c.fixedStep;
  eng::Image* image = nullptr;
  RectRotationScript* indicator = nullptr;
  Load([&](eng::Scene& s) {
    eng::SceneObject* o = s.CreateObject("FillIndicator");
    image = o->AddComponent<eng::Image>();
    image->type = eng::Image::Type::Filled;
    indicator = o->AddComponent<RectRotationScript>();
  });
  // The image is still full after the load, yet the one-frame case expects 0.01, so the script has
  // to start over from empty.
  EXPECT_EQ(image->fillAmount(), 1.0f);
  Step(c.frames, c.frame);
  EXPECT_EQ(indicator->fillamount.get(), image);
  EXPECT_NEAR(image->fillAmount(), c.fill, 1e-4f);
  // Adding 0.01 a hundred times in floats need not give exactly 1, so cases that should be full
  // are compared without a tolerance.
  if (c.fill == 1.0f) {
    EXPECT_EQ(image->fillAmount(), 1.0f) << "full, not a rounding error short";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FillIndicatorTest,
    testing::Values(FillCase{0.02f, 0.02f, 1, 0.01f}, FillCase{0.02f, 0.02f, 50, 0.5f},
                    FillCase{0.02f, 0.02f, 100, 1.0f}, FillCase{0.02f, 0.02f, 150, 1.0f},
                    FillCase{0.02f, 0.01f, 100, 0.5f}, FillCase{0.01f, 0.01f, 100, 1.0f}),
    [](const auto& info) {
      // The cases carry no label, so a unique name is built from their numbers, such as
      // Step20msFrame10msTimes100.
      const FillCase& c = info.param;
      return "Step" + std::to_string(static_cast<int>(c.fixedStep * 1000)) + "msFrame" +
             std::to_string(static_cast<int>(c.frame * 1000)) + "msTimes" +
             std::to_string(c.frames);
    });

}  // namespace
