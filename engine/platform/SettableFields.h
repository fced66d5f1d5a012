#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Fields a run may preset from the command line (`--set mode=1`), registered
// by the game before the first scene loads.
class SettableFields {
 public:
  // Empty when the value was taken, else why not.
  using Setter = std::function<std::string(const std::string& value)>;

  static void Register(std::string field, Setter setter);
  static void Unregister(std::string_view field);
  static bool Has(std::string_view field);
  static std::vector<std::string> Names();

  // "FIELD=VALUE" -> empty on success, else a one-line reason.
  static std::string Apply(std::string_view assignment);

 private:
  static std::map<std::string, Setter, std::less<>>& Fields();
};

}  // namespace eng
