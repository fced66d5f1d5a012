/*
 * Ties one table of GameConstants pointers to two engine hooks. Dump reads through the pointers,
 * and the setters that Register makes for the same rows write through them, so a row added to the
 * table becomes both visible and settable. A setter answers with an empty string on success, or
 * with what it expected, and then leaves the field alone.
 */
#include "game/content/RunStateHooks.h"

#include <charconv>
#include <climits>
#include <string>
#include <variant>

#include "engine/platform/SettableFields.h"
#include "engine/platform/StateDump.h"
#include "game/content/FighterRoster.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

struct Field {
  const char* name;
  std::variant<bool*, int*> value;
  // What the game can start with: a mode, fighter or opponent it has.
  int least = INT_MIN, most = INT_MAX;
  int (*count)() = nullptr;  // when set, the highest is what the data holds
};

const Field kFields[] = {
    {"isGameOver", &GameConstants::isGameOver},
    {"isGamePause", &GameConstants::isGamePause},
    {"isGameStarted", &GameConstants::isGameStarted},
    {"isGameMusic", &GameConstants::isGameMusic},
    {"isGameSound", &GameConstants::isGameSound},
    {"levelNo", &GameConstants::levelNo},
    {"carNo", &GameConstants::carNo, 1, INT_MAX, &FighterRoster::FighterCount},
    {"hitCount", &GameConstants::hitCount},
    {"mode", &GameConstants::mode, 0, 2},
    {"onevsoneobject", &GameConstants::onevsoneobject, 1, INT_MAX, &FighterRoster::OpponentCount},
    {"levelComplete", &GameConstants::levelComplete},
    {"levelFailed", &GameConstants::levelFailed},
    {"timeup", &GameConstants::timeup},
    {"crashed", &GameConstants::crashed},
    {"isvideoplayed", &GameConstants::isvideoplayed},
    {"goingToLevelSelection", &GameConstants::goingToLevelSelection},
};

std::string SetBool(bool* field, const std::string& text) {
  // The comma assigns first, then yields the empty string that means success.
  if (text == "true" || text == "1") return *field = true, "";
  if (text == "false" || text == "0") return *field = false, "";
  return "expects true or false, not '" + text + "'";
}

std::string SetInt(int* field, const std::string& text, int least, int most) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts no leading space or plus sign and reports overflow as an error. The end
  // check refuses trailing text: "12x" reads 12 but stops before the x.
  if (error != std::errc() || end != text.data() + text.size()) {
    return "expects a whole number, not '" + text + "'";
  }
  if (value < least || value > most) {
    return "expects a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
           ", not '" + text + "'";
  }
  *field = value;
  return "";
}

eng::StateDump::Json Dump() {
  eng::StateDump::Json out = eng::StateDump::Json::object();
  for (const Field& f : kFields) {
    // The visit keeps each field's own type, so flags are dumped as true or false and not as 0 or
    // 1.
    std::visit([&](auto* v) { out[f.name] = *v; }, f.value);
  }
  return out;
}

}  // namespace

void RunStateHooks::Register() {
  eng::StateDump::Register("GameConstants", Dump);
  for (const Field& f : kFields) {
    eng::SettableFields::Register(f.name, [f](const std::string& text) {
      if (auto* b = std::get_if<bool*>(&f.value)) return SetBool(*b, text);
      // The count is asked for at each set, not at registration. With a count of 5, carNo takes 1
      // to 5.
      return SetInt(std::get<int*>(f.value), text, f.least, f.count ? f.count() : f.most);
    });
  }
}

}  // namespace game
