#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own call (g++ ships no header for it): empties its quarantine,
// so freed memory can be handed out again.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace eng::test {
namespace {

constexpr float kStep = 0.02f;

// Where the top crate ends, and how fast it goes.
using Outcome = std::array<float, 6>;

// Makes objects until one lands where one of the destroyed objects lived (or,
// with `apart`, until one does not). glibc hands such memory out again at once;
// the sanitizer once its quarantine is emptied.
SceneObject* MakeObject(Scene& scene, const std::set<const void*>& dead, bool apart) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_purge_allocator();
#endif
  for (int i = 0; i < 100000; ++i) {
    SceneObject* object = scene.CreateObject("Spare");
    if (dead.contains(object) != apart) return object;
  }
  return nullptr;
}

SceneObject* Crate(SceneObject* object, const glm::vec3& position, const glm::vec3& tilt) {
  object->name = "Crate";
  object->transform().SetPosition(position);
  object->transform().SetRotation(glm::quat(tilt));
  object->AddComponent<BoxCollider>()->SetSize(glm::vec3(1.0f));
  object->AddComponent<Rigidbody>();
  return object;
}

// Two crates dropped onto a floor, one on the other, joining the world in the
// same frame just after a batch of objects with colliders went, as a scene's
// objects go when it is left: the top one made in the memory of one of those,
// or elsewhere.
std::optional<Outcome> DropCrates(bool topWhereADeadOneWas) {
  Time::Reset();
  LayerMask::RestoreDefaults();
  Engine engine;
  engine.AddSystem<PhysicsWorld>();
  Scene& scene = engine.activeScene();
  SceneObject* floor = scene.CreateObject("Floor");
  floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  floor->AddComponent<BoxCollider>()->SetSize(glm::vec3(20.0f, 1.0f, 20.0f));
  SceneObject* bottom = scene.CreateObject("Crate");
  std::set<const void*> dead;
  for (int i = 0; i < 64; ++i) {
    SceneObject* going = scene.CreateObject("Going");
    going->transform().SetPosition(glm::vec3(0.0f, -10.0f, 0.0f));
    going->AddComponent<BoxCollider>();
    dead.insert(going);
    Destroy(going);
  }
  engine.Frame(kStep);  // they go, memory and all, at the end of this frame

  Crate(bottom, glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(0.0f, 0.3f, 0.1f));
  SceneObject* top = MakeObject(scene, dead, !topWhereADeadOneWas);
  if (!top) return std::nullopt;
  Crate(top, glm::vec3(0.3f, 1.7f, 0.2f), glm::vec3(0.2f, 0.5f, 0.0f));
  for (int i = 0; i < 60; ++i) engine.Frame(kStep);
  const glm::vec3 p = top->transform().position();
  const glm::vec3 v = top->GetComponent<Rigidbody>()->velocity();
  return Outcome{p.x, p.y, p.z, v.x, v.y, v.z};
}

// The bodies' motion follows only what the scene did, never where its objects
// sit in memory: a run replays to the bit in another process or build.
TEST(PhysicsReplay, BodiesMoveAlikeWhereverTheirObjectsLiveInMemory) {
  const std::optional<Outcome> elsewhere = DropCrates(false);
  const std::optional<Outcome> reused = DropCrates(true);
  ASSERT_TRUE(elsewhere);
#if defined(__EMSCRIPTEN__)
  // glibc and the sanitizer hand the memory out again; the browser's allocator may not.
  if (!reused) GTEST_SKIP() << "the allocator never handed a destroyed object's memory out";
#endif
  ASSERT_TRUE(reused) << "the allocator never handed a destroyed object's memory out";
  EXPECT_EQ(*reused, *elsewhere);
}

}  // namespace
}  // namespace eng::test
