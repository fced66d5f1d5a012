#pragma once

#include <string>

namespace eng {

enum class PointerPhase { Down, Drag, Up };

// What a run script acts on: the running game, or a stand-in in tests.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Seconds on the run's clock (real time; fixed 1/60 s frames when headless),
  // so a script still moves on while the game is paused at time scale 0. A
  // blow's hit-stop holds it with the game, so it does not eat script timings.
  virtual double Now() const = 0;
  // Presses the named UI object with the given pointer; false when no visible,
  // pressable object has that name.
  virtual bool PressWidget(const std::string& name, int pointerId) = 0;
  virtual void ReleasePointer(int pointerId) = 0;
  virtual void Key(const std::string& key, bool down) = 0;
  // Window pixels, origin top-left.
  virtual void Pointer(PointerPhase phase, float x, float y, int pointerId) = 0;
  virtual std::string DumpState() = 0;  // one line of JSON
  virtual bool Screenshot(const std::string& file) = 0;
  virtual void Quit() = 0;
};

}  // namespace eng
