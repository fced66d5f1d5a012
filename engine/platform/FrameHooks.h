#pragma once

#include <functional>
#include <map>
#include <string>

namespace eng {

class GameHost;

// Things that act on a run between its frames, like a player's hands: they
// run after the script's due commands and before the frame, so the input
// they give arrives in that frame. Keyed by name; a hook may replace or
// remove itself (or another) while it runs.
class FrameHooks {
 public:
  using Hook = std::function<void(GameHost& host)>;

  static void Set(const std::string& name, Hook hook);
  static void Remove(const std::string& name);
  static bool Has(const std::string& name);
  static void RunAll(GameHost& host);

 private:
  static std::map<std::string, Hook>& Hooks();
};

}  // namespace eng
