#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game {

struct BotView;

// Where the bot goes in the menus, as the script tells it: the route is a
// list of buttons tapped in order, each once, as it comes up ("B until O":
// B is tapped again until the object O shows, as a player re-rolls a random
// pick until the wanted opponent stands there); the standing
// ones are tapped whenever they show and the route's next does not (a retry
// after a lost level, an objective dialog); when roaming, any other button
// that shows may be tapped. Every tap waits a person's reaction time first.
class BotRoute {
 public:
  // Words of a route: button names, each optionally followed by "until OBJECT"
  // (ScriptVerbChecks::Autoplay checks them).
  void Add(const std::vector<std::string>& words);
  void AddStanding(const std::vector<std::string>& buttons);
  void SetRoaming(bool on) { roaming_ = on; }
  bool roaming() const { return roaming_; }
  void Clear();

  // The button to tap now, if its reaction time has passed. A tap counts
  // only once Tapped() says it took.
  std::optional<std::string> Choose(const BotView& view, double now, std::mt19937& random);
  void Tapped(const std::string& button);

 private:
  std::optional<std::string> Wanted(const BotView& view, std::mt19937& random);
  std::optional<std::string> Wander(const BotView& view, std::mt19937& random);

  struct Step {
    std::string button;
    std::string until;  // empty: tapped once
  };

  void DropDoneSteps(const BotView& view);

  std::deque<Step> route_;
  std::vector<std::string> standing_;
  bool roaming_ = false;
  std::map<std::string, int> wandered_;  // taps while roaming, by button
  std::optional<std::string> aim_;       // seen and about to be tapped
  // The repeated step last taken as done: a pick can change again as its
  // panel settles, so it is looked at once more before the next tap.
  std::optional<Step> settled_;
  double tapAt_ = 0.0;
};

}  // namespace game
