/*
 * Keeps the game's script verbs by name, each with its check and action, in a table made on first
 * use.
 */
#include "engine/platform/ScriptCommandTable.h"

namespace eng {

ScriptCommandTable& ScriptCommandTable::Game() {
  static ScriptCommandTable table;
  return table;
}

void ScriptCommandTable::Register(std::string verb, Check check, Action action) {
  // Registering a verb again replaces its entry.
  entries_[std::move(verb)] = Entry{std::move(check), std::move(action)};
}

void ScriptCommandTable::Unregister(std::string_view verb) {
  auto it = entries_.find(verb);
  if (it != entries_.end()) entries_.erase(it);
}

const ScriptCommandTable::Entry* ScriptCommandTable::Find(std::string_view verb) const {
  auto it = entries_.find(verb);
  // The pointer holds until that verb is unregistered; other changes to the map do not move it.
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace eng
