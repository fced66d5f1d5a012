/*
 * Keeps one process-wide table from field name to setter and turns a FIELD=VALUE string into a
 * call of the matching setter. A field must be registered before it is applied, and failures come
 * back as text for the caller to show.
 */
#include "engine/platform/SettableFields.h"

#include <fmt/format.h>

namespace eng {

std::map<std::string, SettableFields::Setter, std::less<>>& SettableFields::Fields() {
  // Built on first use, so a Register during another file's static initialisation finds a live
  // map.
  static std::map<std::string, Setter, std::less<>> fields;
  return fields;
}

void SettableFields::Register(std::string field, Setter setter) {
  Fields()[std::move(field)] = std::move(setter);
}

void SettableFields::Unregister(std::string_view field) {
  auto it = Fields().find(field);
  if (it != Fields().end()) Fields().erase(it);
}

bool SettableFields::Has(std::string_view field) {
  return Fields().contains(field);
}

std::vector<std::string> SettableFields::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Fields()) names.push_back(entry.first);
  return names;
}

std::string SettableFields::Apply(std::string_view assignment) {
  // Splits at the first '=': "a=b=c" sets a to "b=c", and "a=" hands the setter an empty string.
  const std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    return fmt::format("--set expects FIELD=VALUE, not '{}'", assignment);
  }
  const std::string_view field = assignment.substr(0, eq);
  const std::string value(assignment.substr(eq + 1));
  auto it = Fields().find(field);
  if (it == Fields().end()) {
    std::string known = Names().empty() ? "none" : fmt::format("{}", fmt::join(Names(), ", "));
    return fmt::format("--set: unknown field '{}' (settable: {})", field, known);
  }
  if (std::string why = it->second(value); !why.empty()) {
    return fmt::format("--set {}: {}", field, why);
  }
  return {};
}

}  // namespace eng
