#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace game {

// The loading picture of the menus: the title, a bar that fills while the
// next screen loads, and a tip from data/loading-tips.txt (one a line).
class LoadingScreen {
 public:
  static constexpr const char* kTipsFile = "loading-tips";

  // Hidden; named "LoadingImage" as the menus' scripts expect.
  static eng::SceneObject* Build(eng::SceneObject& canvas, float waitSeconds);
  // The tips, blank lines skipped; none (and a line in the log) without the file.
  static std::vector<std::string> Tips();
};

}  // namespace game
