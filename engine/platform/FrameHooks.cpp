/*
 * Keeps a table of named callbacks and runs them in name order.
 */
#include "engine/platform/FrameHooks.h"

#include <vector>

namespace eng {

std::map<std::string, FrameHooks::Hook>& FrameHooks::Hooks() {
  // Built at first use, so static initialisers elsewhere may already call Set.
  static std::map<std::string, Hook> hooks;
  return hooks;
}

void FrameHooks::Set(const std::string& name, Hook hook) {
  Hooks()[name] = std::move(hook);
}

void FrameHooks::Remove(const std::string& name) {
  Hooks().erase(name);
}

bool FrameHooks::Has(const std::string& name) {
  return Hooks().count(name) > 0;
}

void FrameHooks::RunAll(GameHost& host) {
  // Copies: a hook may change the table while it runs.
  std::vector<Hook> hooks;
  // A hook removed during the run still gets its turn; an added one waits for the next.
  for (const auto& [name, hook] : Hooks()) hooks.push_back(hook);
  for (const Hook& hook : hooks) hook(host);
}

}  // namespace eng
