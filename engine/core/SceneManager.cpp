/*
 * Keeps the scene builders in one map by name and hands load requests to the running engine, which
 * does the loading.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

// The map is made on first use, so a static initializer in another source file can register a
// scene whatever the initialization order.
std::map<std::string, SceneManager::Builder, std::less<>>& SceneManager::Builders() {
  static std::map<std::string, Builder, std::less<>> builders;
  return builders;
}

void SceneManager::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) { return Find(name) != nullptr; }

const SceneManager::Builder* SceneManager::Find(std::string_view name) {
  auto it = Builders().find(name);
  // Map nodes do not move, so the pointer outlives later registrations of other names.
  return it == Builders().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
  Engine::Current().RequestLoad(std::string(name), 0, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  Engine::Current().RequestLoad(std::string(name), 1, op);
  return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

}  // namespace eng
