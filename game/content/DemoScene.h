#pragma once

namespace game {

// "Demo": one object whose routine ticks once a second.
class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static void Register();
};

}  // namespace game
