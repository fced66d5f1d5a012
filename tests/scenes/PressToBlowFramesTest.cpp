#include "SceneRun.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/input/InputManager.h"

namespace scenetest {
namespace {

// Notes the frame the PUNCH action is raised in and the first frame, after
// the animators have run, that the fighter's animator is in the jab.
class FrameProbe : public eng::Component {
 public:
  static inline int pressFrame = -1;
  static inline int blowFrame = -1;

  void OnEnable() override {
    game::InputManager::onCombatInputEvent.Subscribe(
        [](game::INPUTACTION a) {
          if (a == game::INPUTACTION::PUNCH && pressFrame < 0) pressFrame = eng::Time::frameCount;
        },
        this);
  }
  void OnDisable() override { game::InputManager::onCombatInputEvent.Unsubscribe(this); }
  void LateUpdate() override {
    auto* animator = gameObject()->GetComponentInChildren<eng::Animator>();
    if (blowFrame < 0 && animator && animator->GetCurrentAnimatorStateInfo().IsName("Punch1")) {
      blowFrame = eng::Time::frameCount;
    }
  }
};

// The game adds no frame: the press is delivered before Update, the combat
// sets the trigger there, and the animators run later in the same frame. The
// window adds what lies outside the game: SDL's events are polled once at the
// start of a frame, so a touch waits up to one frame in SDL's queue, and the
// frame that shows the blow reaches the screen at the next buffer swap.
TEST_F(SceneRun, ABlowStartsInTheFrameItsButtonIsPressed) {
  FrameProbe::pressFrame = FrameProbe::blowFrame = -1;
  eng::ScriptCommandTable::Game().Register(
      "probe", [](const std::vector<std::string>&) { return std::string(); },
      [](const eng::ScriptCommand&, eng::ScriptRunner&) {
        eng::SceneObject::FindWithTag("Player")->AddComponent<FrameProbe>();
      });
  ASSERT_EQ(Run(Training("at 1 probe\nat 1.5 press PUNCH\nat 2 quit\n")), 0);
  eng::ScriptCommandTable::Game().Unregister("probe");
  ASSERT_GT(FrameProbe::pressFrame, 60);
  EXPECT_EQ(FrameProbe::blowFrame - FrameProbe::pressFrame, 0);
}

}  // namespace
}  // namespace scenetest
