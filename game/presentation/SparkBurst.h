#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A burst of small bright bits thrown out from its object: sparks of a blow,
// drops of sweat, dust off the mat. The bits fly on real time, so they keep
// moving through a hit-stop, and the burst removes itself when they fade.
// Their directions follow a fixed spiral, not the game's random source, so
// a burst never changes a seeded run.
class SparkBurst : public eng::Component {
 public:
  glm::vec4 colour{1.0f, 0.9f, 0.5f, 1.0f};
  bool glows = true;
  float size = 0.06f;                  // a bit's diameter, metres
  float speed = 3.0f;                  // metres a second as it leaves
  float gravity = 0.0f;                // metres a second squared, downward
  float drag = 6.0f;                   // share of speed lost a second
  float lifeTime = 0.25f;              // real seconds
  glm::vec3 spread{1.0f, 1.0f, 0.6f};  // scales the directions: flat for dust

  // Throws `count` bits, `scale` times the size and speed.
  void Throw(int count, float scale);
  void Update() override;

  std::size_t bitCount() const { return bits_.size(); }
  // The direction of bit i of n: spread over the sphere by the golden angle.
  static glm::vec3 Direction(int i, int n);

 private:
  struct Bit {
    eng::Ref<eng::SceneObject> object;
    glm::vec3 velocity;
  };
  std::vector<Bit> bits_;
  float age_ = 0.0f;
  float scale_ = 1.0f;
};

}  // namespace game
