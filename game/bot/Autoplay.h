#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class AutoplayBot;

// The bot's switch, for scripts and the command line:
//   autoplay on [SEED]          the bot plays from the next frame (SEED: the run's seed)
//   autoplay off                it lets go of the controls
//   autoplay route NAME...      menu buttons to tap in order, each once, as they show;
//                               NAME until OBJECT: tapped again until OBJECT shows
//   autoplay standing NAME...   buttons to tap whenever they show and the route's next does not
//   autoplay roam on|off        wander: tap any button that shows, pause fights now and then
//   autoplay fight on|off       off: hands off the fight (to lose on purpose); menus go on
// A route given before `on` waits for it.
class Autoplay {
 public:
  static void Register();
  static void Unregister();
  static void SetDefaultSeed(std::uint64_t seed) { defaultSeed_ = seed; }
  static std::uint64_t defaultSeed() { return defaultSeed_; }

  static void Start(std::uint64_t seed);
  static void Stop();
  // The bot, made on first use and kept until Stop.
  static AutoplayBot& Bot();

  // Empty when the words make a command, else what is wrong with them.
  static std::string Check(const std::vector<std::string>& args);

 private:
  static inline std::uint64_t defaultSeed_ = 1;
};

}  // namespace game
