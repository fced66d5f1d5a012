#pragma once

#include <cstdint>

namespace game {

// An opponent's distance band to its target; only the attack band drives decisions.
enum class RANGE : std::int32_t {
  ATTACKRANGE = 0,
  CLOSERANGE = 1,
  MIDRANGE = 2,
  FARRANGE = 3,
};

const char* ToString(RANGE range);

}  // namespace game
