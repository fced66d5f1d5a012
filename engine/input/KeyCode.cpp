/*
 * Translates between key codes and their names, and maps device button numbers to key codes. It
 * all rests on the enum's order: kNames is indexed by the code's value, and digits and buttons are
 * found by adding an offset to the first code of their run. Name lookup folds the input once, then
 * tries a bare digit, the canonical names and the aliases, in that order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "Comma",
    "Period",
    "Slash",
    "Backslash",
    "Minus",
    "Equals",
    "Semicolon",
    "Quote",
    "BackQuote",
    "LeftBracket",
    "RightBracket",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Mouse0",
    "Mouse1",
    "Mouse2",
    "Mouse3",
    "Mouse4",
    "JoystickButton0",
    "JoystickButton1",
    "JoystickButton2",
    "JoystickButton3",
    "JoystickButton4",
    "JoystickButton5",
    "JoystickButton6",
    "JoystickButton7",
    "JoystickButton8",
    "JoystickButton9",
    "JoystickButton10",
    "JoystickButton11",
    "JoystickButton12",
    "JoystickButton13",
    "JoystickButton14",
    "JoystickButton15",
};

// A forgotten name leaves the last element empty and fails here. Two names swapped in the middle
// would still pass, so new codes must go at the same place in the enum and the table.
static_assert(kNames.back() == "JoystickButton15", "one name per key code, in enum order");

struct Alias {
  std::string_view name;  // already folded
  KeyCode key;
};

// These are compared with the folded input as they stand, so an entry with a capital, space or
// underscore would never match.
constexpr Alias kAliases[] = {
    {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},           {"down", KeyCode::DownArrow},
    {"enter", KeyCode::Return},         {"esc", KeyCode::Escape},
    {"leftctrl", KeyCode::LeftControl}, {"rightctrl", KeyCode::RightControl},
};

// Drops spaces and underscores and lowers the rest: "Left_Arrow" becomes "leftarrow". The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string Fold(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || c == '_') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  const std::string folded = Fold(name);
  if (folded.empty()) return std::nullopt;
  // The table says "Alpha7", not "7", so bare digits are handled here: "7" gives Alpha0 + 7, which
  // is Alpha7.
  if (folded.size() == 1 && folded[0] >= '0' && folded[0] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (folded[0] - '0'));
  }
  // Starts at 1 so that "None" is reported as unknown rather than returned as a key.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (Fold(kNames[i]) == folded) return static_cast<KeyCode>(i);
  }
  for (const Alias& alias : kAliases) {
    if (alias.name == folded) return alias.key;
  }
  return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
  const int i = static_cast<int>(key);
  // Also catches Count, which has no entry in the table.
  if (i < 0 || i >= kKeyCodeCount) return "None";
  return kNames[i];
}

KeyCode MouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

KeyCode JoystickButtonKey(int button) {
  if (button < 0 || button >= kJoystickButtonCount) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button);
}

}  // namespace eng
