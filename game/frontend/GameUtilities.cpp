#include "game/frontend/GameUtilities.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/frontend/GameLinks.h"

namespace game {

namespace {

// The loader has already said what is wrong with the file; this says what it cost.
std::shared_ptr<GameLinks> Links(const char* what) {
  auto links = eng::Resources::Load<GameLinks>(GameLinks::kResourceName);
  if (!links) eng::Log::Error(std::string("no link settings: cannot open the ") + what);
  return links;
}

}  // namespace

void GameUtilities::rateUsLink() {
  if (auto links = Links("store page")) {
    eng::Application::OpenURL(links->storeDetailsPage + links->packageIdentifier + kRateUsSuffix);
  }
}

void GameUtilities::moreAppsLink() {
  if (auto links = Links("maker's page")) eng::Application::OpenURL(links->makerPage);
}

}  // namespace game
