#pragma once

#include <string>
#include <variant>

namespace eng {

class SceneObject;

// The optional argument of a named message, a delayed call or an animation event.
using MessageArg = std::variant<std::monostate, SceneObject*, std::string, float, int>;

}  // namespace eng
