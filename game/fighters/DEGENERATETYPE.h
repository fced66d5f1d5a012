#pragma once

#include <cstdint>

namespace game {

// What wears a weapon out: each swing, or each swing that lands.
enum class DEGENERATETYPE : std::int32_t {
  DEGENERATEONUSE = 0,
  DEGENERATEONHIT = 1,
};

}  // namespace game
