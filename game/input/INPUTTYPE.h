#pragma once

#include <cstdint>

namespace game {

// The built-in kinds of control. Nothing takes or stores it: InputManager's
// three Use...Input flags switch the kinds.
enum class INPUTTYPE : std::int32_t {
  KEYBOARD = 0,
  JOYPAD = 5,
  TOUCHSCREEN = 10,
};

}  // namespace game
