#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace eng::testing {

constexpr float kFrame = 1.0f / 60.0f;

// An engine with the animation system that tests step frame by frame.
class AnimationFixture : public ::testing::Test {
 protected:
  AnimationFixture() {
    Time::Reset();
    engine.AddSystem<AnimationSystem>();
  }

  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }

  Engine engine;
};

// Counts the named operations animation events and messages call on its object.
class Receiver : public Component {
 public:
  Receiver() {
    Expose("Hit", &Receiver::Hit);
    Expose("Ready", &Receiver::Ready);
    Expose("Say", &Receiver::Say);
  }
  void Hit() { ++hits; }
  void Ready() { ++readies; }
  void Say(std::string word) { words.push_back(std::move(word)); }

  int hits = 0;
  int readies = 0;
  std::vector<std::string> words;
};

}  // namespace eng::testing
