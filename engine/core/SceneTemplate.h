#pragma once

#include <functional>
#include <string>

namespace eng {

class SceneObject;

// A stored scene object from which copies are made: a builder that creates
// the tree afresh under the given root, with its components and field values.
struct SceneTemplate {
  std::string name;
  std::function<void(SceneObject& root)> build;
};

}  // namespace eng
