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

void BotRoute::Add(const std::vector<std::string>& buttons) {
  route_.insert(route_.end(), buttons.begin(), buttons.end());
}

void BotRoute::AddStanding(const std::vector<std::string>& buttons) {
  standing_.insert(standing_.end(), buttons.begin(), buttons.end());
}

void BotRoute::Clear() {
  route_.clear();
  standing_.clear();
  aim_.reset();
}

std::optional<std::string> BotRoute::Choose(const BotView& view, double now, std::mt19937& random) {
  if (aim_ && !view.Shows(*aim_)) aim_.reset();
  if (!aim_) {
    aim_ = Wanted(view, random);
    if (!aim_) return std::nullopt;
    tapAt_ = now + std::uniform_real_distribution<double>(kReactionMin, kReactionMax)(random);
  }
  if (now < tapAt_) return std::nullopt;
  return aim_;
}

void BotRoute::Tapped(const std::string& button) {
  if (!route_.empty() && route_.front() == button) route_.pop_front();
  aim_.reset();
}

std::optional<std::string> BotRoute::Wanted(const BotView& view, std::mt19937& random) {
  if (!route_.empty() && view.Shows(route_.front())) return route_.front();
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
  std::vector<std::string> choices;
  std::copy_if(view.buttons.begin(), view.buttons.end(), std::back_inserter(choices), Wanderable);
  if (choices.empty()) return std::nullopt;
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

}  // namespace game
