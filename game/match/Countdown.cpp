/*
 * Counts the match time down and splits it into minutes and seconds for display. CountStep does
 * the arithmetic and sets the flags, and two routines act on them: DisplayTime refreshes the text
 * until `stop`, and TimerWarning repeats its sound while `timerWarning` holds. The count stands
 * still while the match is paused, over or not yet started.
 */
#include "game/match/Countdown.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/audio/SoundManagerScript.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

bool MatchRunning() {
  return !GameConstants::isGameOver && !GameConstants::isGamePause && GameConstants::isGameStarted;
}

}  // namespace

Countdown::Countdown() {
  Expose("startTimer", &Countdown::startTimer);
  Expose("GiveRewardedTime", &Countdown::GiveRewardedTime);
}

void Countdown::startTimer(float from) {
  stop = false;
  timeLeft = from;
  // Counts once before the display routine starts, so in a running match it finds minutes and
  // seconds already worked out from the new time.
  CountStep();
  StartRoutine(DisplayTime());
}

void Countdown::GiveRewardedTime() {
  startTimer(kRewardedSeconds);
}

void Countdown::Update() {
  CountStep();
}

void Countdown::CountStep() {
  if (!MatchRunning() || stop) return;
  timeLeft -= eng::Time::deltaTime;
  // Rounding down makes this -1 as soon as timeLeft falls below zero, which is the sign of the end
  // tested below.
  minutes = std::floor(timeLeft / 60.0f);
  // Format rounds to the nearest second, so 59.7 would show as 60 without the cap at 59.
  seconds = std::min(std::fmod(timeLeft, 60.0f), 59.0f);
  bool warn = false;
  if (minutes < 0.0f) {
    minutes = 0.0f;
    seconds = 0.0f;
    stop = true;
    warn = true;
  } else if (minutes == 0.0f && seconds < kWarningSeconds) {
    warn = true;
  }
  // The flag lets one warning start one routine, not a new one each frame.
  if (warn && !timerWarning) {
    SetColour(kOrange);
    timerWarning = true;
    StartRoutine(TimerWarning());
    return;
  }
  if (seconds >= kWarningSeconds) {
    SetColour(kWhite);
    timerWarning = false;
  } else if (seconds == 0.0f) {
    // Ran out: the ticking ends, the orange stays.
    timerWarning = false;
  }
}

void Countdown::SetColour(const glm::vec4& colour) {
  if (text) text->color = colour;
}

// Seconds are padded to two digits: 2 and 5.5 give "2:06".
std::string Countdown::Format(float minutes, float seconds) {
  return fmt::format("{}:{:02}", std::lround(minutes), std::lround(seconds));
}

eng::Routine Countdown::DisplayTime() {
  while (!stop) {
    if (text) text->text = Format(minutes, seconds);
    co_await eng::Seconds(kDisplayInterval);
  }
}

eng::Routine Countdown::TimerWarning() {
  while (!GameConstants::isGameOver && !GameConstants::isGamePause && timerWarning) {
    if (soundManager_Script) soundManager_Script->PlayAudioClip("timerWarning");
    co_await eng::Seconds(kTickInterval);
  }
}

}  // namespace game
