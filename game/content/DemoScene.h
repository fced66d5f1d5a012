#pragma once

namespace game {

// "Demo": the arena at night with two fighters squaring up, the title over it
// and an object whose routine ticks once a second. It stands in as the first
// scene until the front end exists.
class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static void Register();
};

}  // namespace game
