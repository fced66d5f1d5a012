#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Keys, mouse buttons and joypad buttons, one numbering for all, so a binding
// can name any of them.
enum class KeyCode {
  None,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Comma, Period, Slash, Backslash, Minus, Equals, Semicolon, Quote, BackQuote,
  LeftBracket, RightBracket,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15,
  // clang-format on
  Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);
inline constexpr int kMouseButtonCount = 5;
inline constexpr int kJoystickButtonCount = 16;

// Names ignore case and spaces, so "LeftArrow", "left arrow" and "left" are one
// key, as are "JoystickButton0" and "joystick button 0". Also accepted:
// "0".."9", "Enter", "Esc", "Up"/"Down"/"Right", "Mouse 0".
std::optional<KeyCode> KeyFromName(std::string_view name);
// The canonical name ("LeftArrow", "JoystickButton2").
std::string_view KeyName(KeyCode key);

KeyCode MouseButtonKey(int button);     // None outside 0..4
KeyCode JoystickButtonKey(int button);  // None outside 0..15

}  // namespace eng
