#include "game/state/PrefKeys.h"

namespace game {

std::string PrefKeys::car(int fighterIndex) {
  return carPrefix + std::to_string(fighterIndex);
}

}  // namespace game
