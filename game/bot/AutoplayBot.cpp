#include "game/bot/AutoplayBot.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/GameHost.h"
#include "game/bot/BotView.h"
#include "game/content/LevelCompleteScreen.h"

namespace game {

namespace {

// The result a player reads off the screen that opened, if one did (the
// level-complete screen keeps its restart button, even after the last level).
const char* ResultShown(const BotView& view) {
  if (view.Shows(LevelCompleteScreen::kRestartButton)) return "won";
  if (view.Shows(LevelCompleteScreen::kRetryButton)) return "lost";
  return nullptr;
}

}  // namespace

void AutoplayBot::Tick(eng::GameHost& host) {
  const double now = host.Now();
  fingers_.Update(host, now);
  const BotView view = BotView::Look(host);
  NoteResult(view);
  if (std::optional<std::string> button = route_.Choose(view, now, random_)) {
    if (fingers_.Tap(host, *button, now)) route_.Tapped(*button);
  }
  if (!fights_ || !view.InFight()) {
    if (fighting_) fingers_.ReleaseAll(host);
    fighting_ = false;
    fighter_.Reset();
    return;
  }
  fighting_ = true;
  fighter_.Act(host, view, fingers_, now, random_);
}

void AutoplayBot::LetGo(eng::GameHost& host) {
  fingers_.ReleaseAll(host);
  fighter_.Reset();
  fighting_ = false;
}

// One line per match played, so a run can be scored from its log.
void AutoplayBot::NoteResult(const BotView& view) {
  const char* result = ResultShown(view);
  if (result && !resultShown_) eng::Log::Info(fmt::format("autoplay: match {}", result));
  resultShown_ = result != nullptr;
}

}  // namespace game
