/*
 * Translates SDL key symbols to engine key codes, by arithmetic for letters, digits and function
 * keys and by a table for the rest.
 */
#include "engine/platform/SdlKeys.h"

#include <utility>

namespace eng {

namespace {

// Holds only while the engine's codes in a run follow one another in the same order as SDL's.
KeyCode Offset(KeyCode first, int steps) {
  return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Several SDL keys may share one code, as both Enter keys do, but an SDL key needs a single row
// because the first match wins.
constexpr std::pair<SDL_Keycode, KeyCode> kNamed[] = {
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
};

}  // namespace

KeyCode SdlKeys::ToKeyCode(SDL_Keycode key) {
  // SDLK_c lies 2 past SDLK_a, so it gives the code 2 past KeyCode::A.
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  for (const auto& [sdl, code] : kNamed) {
    if (sdl == key) return code;
  }
  // SdlBackend::HandleKey drops a key that comes back as None, so a new key needs a row above to
  // be heard.
  return KeyCode::None;
}

}  // namespace eng
