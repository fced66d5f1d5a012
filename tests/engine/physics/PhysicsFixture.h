/*
 * Gives each physics test a fresh engine with a physics world, builders for the usual objects, and
 * a fixed frame length. The builders place objects in the active scene and return plain pointers;
 * an object has only a collider until Body gives it a Rigidbody. Layer settings are static, so the
 * defaults are restored when the test ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng::test {

// These must match the default layer table, because the tests mix them with masks made from layer
// names.
constexpr int kPlayer = 8;
constexpr int kEnemy = 9;
constexpr int kDestroyable = 10;
constexpr int kEnvironment = 11;
// 50 steps make one second; the step numbers expected in the tests are worked out from this value.
constexpr float kStep = 0.02f;

// An engine with a physics world and helpers that build the usual bodies.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : world(engine.AddSystem<PhysicsWorld>()) {}
  ~PhysicsFixture() override { LayerMask::RestoreDefaults(); }

  SceneObject* Make(const char* name, const glm::vec3& position, int layer = 0) {
    SceneObject* o = engine.activeScene().CreateObject(name);
    o->layer = layer;
    o->transform().SetPosition(position);
    return o;
  }

  // A wide floor box whose top face is at y = top.
  SceneObject* Floor(float top = 0.0f) {
    SceneObject* o = Make("Floor", glm::vec3(0.0f, top - 0.5f, 0.0f), kEnvironment);
    o->AddComponent<BoxCollider>()->SetSize(glm::vec3(40.0f, 1.0f, 40.0f));
    return o;
  }

  SceneObject* Box(const char* name, const glm::vec3& position, const glm::vec3& size,
                   int layer = 0) {
    SceneObject* o = Make(name, position, layer);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }

  SceneObject* Ball(const char* name, const glm::vec3& position, float radius, int layer = 0) {
    SceneObject* o = Make(name, position, layer);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    return o;
  }

  // A standing fighter: feet at the object's position, like the game's units.
  SceneObject* Fighter(const char* name, const glm::vec3& feet, int layer, float radius = 0.5f,
                       float height = 2.0f) {
    SceneObject* o = Make(name, feet, layer);
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    // The capsule is centred on its own middle, so it is raised by half its height: at height 2
    // the centre is 1 above the feet.
    capsule->SetCenter(glm::vec3(0.0f, height * 0.5f, 0.0f));
    return o;
  }

  Rigidbody* Body(SceneObject* o, bool freezeRotation = true) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(freezeRotation);
    return rb;
  }

  void Step(int steps = 1) {
    // The tests count on each of these frames running exactly one physics step.
    for (int i = 0; i < steps; ++i) engine.Frame(kStep);
  }

 private:
  // Does the resets as a member because members are built in the order they are declared: this one
  // comes before engine, whereas the fixture's constructor body would run only after engine and
  // world exist.
  struct FreshStatics {
    FreshStatics() {
      Time::Reset();
      LayerMask::RestoreDefaults();
    }
  } fresh_;

 protected:
  Engine engine;
  // Has to stay below engine, as its initialiser calls AddSystem on it.
  PhysicsWorld& world;
};

}  // namespace eng::test
