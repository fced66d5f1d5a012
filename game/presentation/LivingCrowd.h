#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class CrowdReaction;

// The fans around the ring, moving: each sways in its seat at its own
// phase, and the whole crowd rises, bounces and throws its arms up for a
// while each time the crowd's roar goes up at a fall (CrowdReaction's
// moments, with the sound on or off) and for longer when the level is won.
// Camera flashes pop here and there, many more while it cheers. It draws its
// own random numbers, never the game's, so fights play out the same with or
// without it; its cost per frame is one pass over its fans.
class LivingCrowd : public eng::Component {
 public:
  struct Fan {
    eng::Transform* body = nullptr;  // its arms and head hang under it
    eng::Transform* leftArm = nullptr;
    eng::Transform* rightArm = nullptr;
    glm::vec3 seat{0.0f};
    float facing = 0.0f;     // degrees about Y
    float phase = 0.0f;      // of its sway, radians
    float eagerness = 0.0f;  // 0 the first up, 1 the last
  };
  struct Motion {
    float swayDegrees = 4.0f, swayHz = 0.6f;
    float riseHeight = 0.3f, cheerSeconds = 3.0f, finishSeconds = 8.0f;
    float flashesPerSecond = 3.0f, cheerFlashesPerSecond = 25.0f, flashSeconds = 0.07f;
  };

  std::vector<Fan> fans;
  std::vector<eng::Transform*> flashes;  // a pool of small glowing cards, hidden under the floor
  Motion motion;
  eng::Ref<CrowdReaction> reaction;  // found in the scene on the first frame when not set

  void Start() override;
  void Update() override;

  // Up on its feet for at least this long from now: an entrance, a fighter
  // shown on the stage. It makes no sound of its own.
  void Cheer(float seconds);

  // 0 seated, 1 on its feet: how far the crowd is up now.
  float excitement() const { return excitement_; }
  bool cheering() const;
  int flashesLit() const;

  static constexpr float kHiddenY = -60.0f;

 private:
  void Pose(const Fan& s, float t, float up) const;
  void Flash(float dt);
  std::uint32_t Next();

  int roarsSeen_ = 0;
  bool finishSeen_ = false;
  double cheerUntil_ = -1.0;
  float excitement_ = 0.0f;
  float flashDue_ = 0.0f;
  std::vector<float> flashLeft_;
  std::uint32_t random_ = 0x9e3779b9u;
};

}  // namespace game
