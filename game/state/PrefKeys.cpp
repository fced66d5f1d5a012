/*
 * Builds the key of a fighter's car and decides which keys hold whole numbers, by exact match with
 * a fixed list or by the car prefix followed by digits. Declare hands that test to the preference
 * store.
 */
#include "game/state/PrefKeys.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Prefs.h"

namespace game {

std::string PrefKeys::car(int fighterIndex) {
  return carPrefix + std::to_string(fighterIndex);
}

bool PrefKeys::IsIntegerKey(std::string_view key) {
  for (std::string_view k : {initialvalue, xplevel, cash, unlocklevel, removeadds, rateus}) {
    if (key == k) return true;
  }
  if (!key.starts_with(carPrefix)) return false;
  const std::string_view index = key.substr(std::string_view(carPrefix).size());
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  // A bare "car" needs the empty check, because all_of is true for an empty range.
  return !index.empty() && std::all_of(index.begin(), index.end(), digit);
}

void PrefKeys::Declare() {
  eng::Prefs::SetIntegerKeys(&PrefKeys::IsIntegerKey);
}

}  // namespace game
