#pragma once

namespace game {

// The store and web links, opened through the platform's link opener.
class GameUtilities {
 public:
  static constexpr const char* kRateUsSuffix = "&hl=en";

  // This app's details page in the store.
  static void rateUsLink();
  // The store's page of the maker's apps.
  static void moreAppsLink();
};

}  // namespace game
