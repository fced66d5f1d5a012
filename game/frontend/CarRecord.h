#pragma once

#include <string>

namespace game {

// One fighter's stats and price as the selection screen shows them. The
// stats are texts, shown as written.
struct CarSpecification {
  std::string name;
  std::string power;
  std::string weight;
  std::string torque;
  std::string damage;  // shown followed by "%"
  int price = 0;
};

}  // namespace game
