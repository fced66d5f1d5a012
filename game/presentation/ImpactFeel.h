#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

class HealthSystem;

// On the flash of a landed blow, which the fighters spawn at the point of
// contact: it gives the blow its weight. Game time stands still for a few
// frames (longer for heavy blows and knock-downs), the flash is sized by the
// blow, sparks fly from it (and sweat on heavy blows) and the camera kicks.
// The struck unit is the one nearest the flash along the floor; how hard
// the blow was is read from its health and state once the blow has been
// dealt, on the flash's first frame.
class ImpactFeel : public eng::Component {
 public:
  struct Blow {
    int hitStopFrames = 3;  // frames of the 60 Hz fight clock
    float flash = 1.0f;     // the flash's scale
    int sparks = 5;
    float kick = 0.05f;  // the camera's push, metres
    bool sweat = false;
  };
  enum class Weight { Light, Heavy, KnockDown };

  static constexpr float kFrame = 1.0f / 60.0f;

  int heavyDamage = 8;  // a blow of at least this many points is heavy
  Blow light;
  Blow heavy;
  Blow knockDown;
  float reach = 1.5f;         // metres along the floor from the flash to the struck unit
  float surface = 0.3f;       // metres from the struck body's middle to its side
  float strikerReach = 2.5f;  // metres along X within which the striker stands
  const eng::SceneTemplate* sparks = nullptr;
  const eng::SceneTemplate* sweat = nullptr;

  void Awake() override;
  void Start() override;

  // A blow's weight from the points it took and the state it left the unit in.
  static Weight WeightOf(int damage, UNITSTATE after, int heavyDamage);
  const Blow& BlowOf(Weight weight) const;
  Weight weight() const { return weight_; }
  eng::SceneObject* struck() const { return struck_.get(); }

 private:
  void Burst(const eng::SceneTemplate* effect, int count, float scale) const;
  void MoveToContact(const HealthSystem& struck);

  eng::Ref<eng::SceneObject> struck_;
  int hpBefore_ = 0;
  double heldBefore_ = 0.0;
  Weight weight_ = Weight::Light;
};

}  // namespace game
