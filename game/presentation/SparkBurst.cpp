/*
 * Throw makes the bits as children of this object and stores their starting velocities; Update
 * moves and shrinks them together and destroys the whole object at `lifeTime`. Age belongs to the
 * burst, not the bit.
 */
#include "game/presentation/SparkBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kGoldenAngle = 2.39996323f;
}

glm::vec3 SparkBurst::Direction(int i, int n) {
  // The half step keeps bits off the poles: four of them get heights 0.75, 0.25, -0.25 and -0.75.
  // A single bit leaves level.
  const float y =
      n > 1 ? 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n) : 0.0f;
  const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  const float a = kGoldenAngle * static_cast<float>(i);
  return {r * std::cos(a), y, r * std::sin(a)};
}

void SparkBurst::Throw(int count, float scale) {
  // Made on the first Throw and shared by the bits of all bursts.
  static auto ball = eng::Mesh::Sphere(0.5f, 6, 4);
  // A second Throw on the same burst resizes the earlier bits too at the next Update, and its own
  // bits get only the life that is left.
  scale_ = scale;
  for (int i = 0; i < count; ++i) {
    eng::SceneObject* bit = eng::CreateObject("Bit", &transform());
    bit->transform().SetLocalScale(glm::vec3(size * scale));
    auto* r = bit->AddComponent<eng::MeshRenderer>();
    r->mesh = ball;
    r->material.color = colour;
    if (glows) r->material.emissive = glm::vec3(colour);
    bits_.push_back({bit, Direction(i, count) * spread * speed * scale});
  }
}

void SparkBurst::Update() {
  const float dt = eng::Time::unscaledDeltaTime;
  age_ += dt;
  if (age_ >= lifeTime) {
    eng::Destroy(gameObject());
    return;
  }
  const float left = 1.0f - age_ / lifeTime;
  for (Bit& b : bits_) {
    if (!b.object) continue;
    // At a drag of 6 a frame longer than a sixth of a second would turn the bits back; the clamp
    // stops them instead.
    b.velocity *= std::max(0.0f, 1.0f - drag * dt);
    b.velocity.y -= gravity * dt;
    eng::Transform& t = b.object->transform();
    t.SetLocalPosition(t.localPosition() + b.velocity * dt);
    t.SetLocalScale(glm::vec3(size * scale_ * left));
  }
}

}  // namespace game
