#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace eng {

class Scene;

// Scenes by name. Builders are registered once for the program; loads go to
// the running engine and complete at the start of a later frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  static const Builder* Find(std::string_view name);

  // Completes at the start of the next frame.
  static void LoadScene(std::string_view name);
  // Completes at the start of the frame after the next one.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();

 private:
  static std::map<std::string, Builder, std::less<>>& Builders();
};

}  // namespace eng
