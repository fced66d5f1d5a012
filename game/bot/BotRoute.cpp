#include "game/bot/BotRoute.h"

#include <algorithm>
#include <array>

#include "game/bot/BotView.h"
#include "game/content/MatchScreens.h"
#include "game/content/TouchControlsScreen.h"

namespace game {

namespace {

constexpr double kReactionMin = 0.3;  // seconds from seeing a button to tapping it
constexpr double kReactionMax = 0.9;
// A wandering player in a fight pauses now and then, about this often.
constexpr double kFightPausesPerSecond = 1.0 / 45.0;

// Never tapped while wandering: they end the program, or are the fight's own
// controls, which the fighting hands work.
constexpr std::array<const char*, 6> kNotWandered = {"ExitYesButton",
                                                     TouchControlsScreen::kJoystick,
                                                     TouchControlsScreen::kPunchButton,
                                                     TouchControlsScreen::kKickButton,
                                                     TouchControlsScreen::kJumpButton,
                                                     TouchControlsScreen::kDefendButton};

bool Wanderable(const std::string& button) {
  return std::none_of(kNotWandered.begin(), kNotWandered.end(),
                      [&](const char* name) { return button == name; });
}

}  // namespace

void BotRoute::Add(const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "until" && !route_.empty() && i + 1 < words.size()) {
      route_.back().until = words[++i];
    } else {
      route_.push_back({words[i], ""});
    }
  }
}

void BotRoute::AddStanding(const std::vector<std::string>& buttons) {
  standing_.insert(standing_.end(), buttons.begin(), buttons.end());
}

void BotRoute::Clear() {
  route_.clear();
  standing_.clear();
  settled_.reset();
  aim_.reset();
}

std::optional<std::string> BotRoute::Choose(const BotView& view, double now, std::mt19937& random) {
  const std::size_t steps = route_.size();
  DropDoneSteps(view);  // what a repeated tap waited for may show while the thumb is on its way
  if (route_.size() != steps || (aim_ && !view.Shows(*aim_))) aim_.reset();
  if (!aim_) {
    aim_ = Wanted(view, random);
    if (!aim_) return std::nullopt;
    tapAt_ = now + std::uniform_real_distribution<double>(kReactionMin, kReactionMax)(random);
  }
  if (now < tapAt_) return std::nullopt;
  if (settled_ && !BotView::Showing(settled_->until)) {
    route_.push_front(*settled_);
    settled_.reset();
    aim_.reset();
    return std::nullopt;
  }
  return aim_;
}

void BotRoute::Tapped(const std::string& button) {
  if (roaming_) ++wandered_[button];
  const bool once = !route_.empty() && route_.front().until.empty();
  if (once && route_.front().button == button) route_.pop_front();
  settled_.reset();
  aim_.reset();
}

// A repeated step is over once what it waited for shows beside its button.
void BotRoute::DropDoneSteps(const BotView& view) {
  while (!route_.empty() && !route_.front().until.empty() && view.Shows(route_.front().button) &&
         BotView::Showing(route_.front().until)) {
    settled_ = route_.front();
    route_.pop_front();
  }
}

std::optional<std::string> BotRoute::Wanted(const BotView& view, std::mt19937& random) {
  if (!route_.empty() && view.Shows(route_.front().button)) return route_.front().button;
  for (const std::string& button : standing_) {
    if (view.Shows(button)) return button;
  }
  if (roaming_ && route_.empty()) return Wander(view, random);
  return std::nullopt;
}

// In a fight, now and then the pause button; elsewhere any button that shows.
std::optional<std::string> BotRoute::Wander(const BotView& view, std::mt19937& random) {
  if (view.InFight()) {
    const double perFrame = kFightPausesPerSecond / 60.0;
    if (view.Shows(MatchScreens::kPauseButton) &&
        std::uniform_real_distribution<double>(0.0, 1.0)(random) < perFrame) {
      return std::string(MatchScreens::kPauseButton);
    }
    return std::nullopt;
  }
  // The least tried of what shows, so the wandering reaches every road
  // rather than circling the settings and the page arrows.
  std::vector<std::string> choices;
  int fewest = 0;
  for (const std::string& button : view.buttons) {
    if (!Wanderable(button)) continue;
    const int tries = wandered_[button];
    if (choices.empty() || tries < fewest) {
      choices.clear();
      fewest = tries;
    }
    if (tries == fewest) choices.push_back(button);
  }
  if (choices.empty()) return std::nullopt;
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

}  // namespace game
