#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

namespace eng {
class GameHost;
}

namespace game {

// The bot's fingers on the screen: pointer events at the on-screen controls'
// positions, through the same path a real touch takes. One finger steers the
// joystick; each button gets a finger of its own, so they overlap as thumbs do.
class BotFingers {
 public:
  static constexpr int kFirstPointerId = 1200;  // past the key and gamepad bindings' fingers

  // Lets go of what is due (taps last one frame, holds their time).
  void Update(eng::GameHost& host, double now);
  // Holds the stick toward `direction` (y up); zero lets it go.
  void Steer(eng::GameHost& host, glm::vec2 direction);
  // False when the button is not there to press (or is already held).
  bool Tap(eng::GameHost& host, const std::string& button, double now);
  bool Hold(eng::GameHost& host, const std::string& button, double now, double seconds);
  bool Holding(const std::string& button) const { return held_.count(button) > 0; }
  void ReleaseAll(eng::GameHost& host);

 private:
  struct Press {
    int pointerId = 0;
    double releaseAt = 0.0;
  };

  int PointerFor(const std::string& button);

  std::map<std::string, Press> held_;
  std::map<std::string, int> pointerIds_;
  bool steering_ = false;
  glm::vec2 steer_{0.0f};
};

}  // namespace game
