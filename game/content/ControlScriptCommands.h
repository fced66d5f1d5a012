#pragma once

namespace game {

// Script verbs that work the on-screen controls through the pointer path a
// finger takes:
//   press ACTION          tap the visible button whose press raises ACTION
//   hold ACTION for S     press it, release it S seconds later
//   stick X Y for S       hold the stick toward (X, Y) (y up) for S seconds
// ACTION is PUNCH, KICK, JUMP, DEFEND or WEAPONATTACK; ScriptVerbChecks
// holds what each accepts.
class ControlScriptCommands {
 public:
  static constexpr int kFirstPointerId = 950;  // past the taps' ids, before the key bindings'
  static constexpr int kPointerCount = 40;

  static void Register();
  static void Unregister();
};

}  // namespace game
