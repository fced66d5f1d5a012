/*
 * Builds the menus' loading picture, hidden, and reads its tips. Build lays out a backdrop, title,
 * bar and empty tip line, then passes the fill, the tip text, the wait and the list from Tips to a
 * LoadingBar component on the same object.
 */
#include "game/content/LoadingScreen.h"

#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/MenuWidgets.h"
#include "game/frontend/LoadingBar.h"

namespace game {

namespace {

using W = MenuWidgets;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBarSize{760.0f, 28.0f};

}  // namespace

std::vector<std::string> LoadingScreen::Tips() {
  std::vector<std::string> tips;
  const std::optional<std::string> text = eng::Resources::LoadText(kTipsFile);
  if (!text) {
    eng::Log::Error(fmt::format(
        "loading tips not found: {}",
        (eng::Resources::dataDirectory() / (std::string(kTipsFile) + ".txt")).string()));
    return tips;
  }
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // getline leaves the carriage return of a Windows line end. A line holding nothing else
    // becomes empty here and is skipped below; a tip that is kept keeps its outer spaces.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) tips.push_back(line);
  }
  return tips;
}

eng::SceneObject* LoadingScreen::Build(eng::SceneObject& canvas, float waitSeconds) {
  eng::SceneObject* loading = W::Stretch("LoadingImage", canvas);
  W::Fill(*loading, {0.02f, 0.02f, 0.04f, 1}, true);
  W::Display(W::Label("LoadingText", *loading, "LOADING", 80, kCentre, {0, 80}, {900, 110},
                      eng::TextAnchor::MiddleCenter, W::kAccent));
  // The track is larger than the bar by twice kGapS in width and height, which leaves a rim of
  // kGapS all round.
  eng::SceneObject* track = W::Object("LoadingBarTrack", *loading, kCentre, {0, -20},
                                      kBarSize + glm::vec2(2 * W::kGapS));
  W::Fill(*track, W::kQuiet, false)->sprite = W::Plate();
  track->GetComponent<eng::Image>()->type = eng::Image::Type::Sliced;
  eng::SceneObject* bar = W::Object("LoadingBarFill", *track, kCentre, {0, 0}, kBarSize);
  eng::Image* fill = W::Fill(*bar, W::kAccent, false);
  // As a filled image the bar keeps its full size and shows a share of its width, so progress does
  // not stretch it.
  fill->type = eng::Image::Type::Filled;
  fill->fillMethod = eng::Image::FillMethod::Horizontal;
  eng::Text* tip = W::Label("LoadingTip", *loading, "", 28, kCentre, {0, -110}, {1000, 80},
                            eng::TextAnchor::MiddleCenter, W::kText);
  auto* progress = loading->AddComponent<LoadingBar>();
  progress->fill = fill;
  progress->tip = tip;
  progress->waitSeconds = waitSeconds;
  progress->tips = Tips();
  loading->SetActive(false);
  return loading;
}

}  // namespace game
