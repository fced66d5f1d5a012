/*
 * Turns a distance band into its enumerator's spelling; a value outside the four gives an empty
 * string, not null.
 */
#include "game/enemies/RANGE.h"

namespace game {

const char* ToString(RANGE range) {
  switch (range) {
    case RANGE::ATTACKRANGE:
      return "ATTACKRANGE";
    case RANGE::CLOSERANGE:
      return "CLOSERANGE";
    case RANGE::MIDRANGE:
      return "MIDRANGE";
    case RANGE::FARRANGE:
      return "FARRANGE";
  }
  return "";
}

}  // namespace game
