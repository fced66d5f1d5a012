#pragma once

#include <string>
#include <string_view>

namespace game {

// The keys of the saved progress in the preference store, and the values the
// first run writes. A key never written reads as 0 unless the reader passes
// another default (kRateUsDefault for "rateus").
class PrefKeys {
 public:
  static constexpr const char* initialvalue = "initialvalue";
  static constexpr const char* xplevel = "xplevel";
  static constexpr const char* cash = "cash";
  static constexpr const char* unlocklevel = "unlocklevel";
  static constexpr const char* steeringmode = "steeringmode";
  static constexpr const char* removeadds = "removeadds";
  static constexpr const char* rateus = "rateus";
  static constexpr const char* carPrefix = "car";

  static constexpr int kInitialValueDefault = 0;
  static constexpr int kRateUsDefault = 2;

  static constexpr int kFirstRunInitialValue = 1;
  static constexpr int kFirstRunXpLevel = 500;
  static constexpr int kFirstRunCash = 1000;
  static constexpr int kFirstRunUnlockLevel = 1;
  static constexpr const char* kFirstRunSteeringMode = "wheel";
  static constexpr int kFirstRunRemoveAdds = 0;

  // "car" followed by the fighter index counted from 0 (carNo n is car(n - 1)).
  static std::string car(int fighterIndex);

  // Every key but "steeringmode" holds a whole number.
  static bool IsIntegerKey(std::string_view key);
  // Tells the preference store which keys those are; before it opens the file.
  static void Declare();
};

}  // namespace game
