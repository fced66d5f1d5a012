#pragma once

namespace game {

// "CarSelection": the fighter shop. The fighters stand in the lit ring one at
// a time; stats and price on the right, the row of fighters with lock badges,
// arrows, buy or play, back, and the buy and not-enough-cash dialogs.
class CarSelectionScene {
 public:
  static constexpr const char* kName = "CarSelection";
  static void Register();
};

}  // namespace game
