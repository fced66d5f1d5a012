#pragma once

namespace game {

// Lets outside runs see and preset the shared run state: every field of
// GameConstants goes into the dump-state line, and `--set FIELD=VALUE` can
// preset any of them before the first scene loads.
class RunStateHooks {
 public:
  static void Register();
};

}  // namespace game
