/*
 * Gives each tactic its name as text.
 */
#include "game/enemies/ENEMYTACTIC.h"

namespace game {

const char* ToString(ENEMYTACTIC tactic) {
  switch (tactic) {
    case ENEMYTACTIC::ENGAGE:
      return "ENGAGE";
    case ENEMYTACTIC::KEEPCLOSEDISTANCE:
      return "KEEPCLOSEDISTANCE";
    case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
      return "KEEPMEDIUMDISTANCE";
    case ENEMYTACTIC::KEEPFARDISTANCE:
      return "KEEPFARDISTANCE";
    case ENEMYTACTIC::STANDSTILL:
      return "STANDSTILL";
  }
  // Reached only by a value outside the five enumerators, such as one cast from a stray integer.
  return "";
}

}  // namespace game
