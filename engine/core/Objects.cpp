#include "engine/core/Objects.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

SceneObject* CreateObject(std::string name, Transform* parent) {
  return SceneManager::GetActiveScene().CreateObject(std::move(name), parent);
}

SceneObject* Instantiate(const SceneTemplate* templ, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
  if (!templ || !templ->build) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  engine.BeginBuild();
  SceneObject* root = SceneManager::GetActiveScene().CreateObject(templ->name);
  templ->build(*root);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  if (parent) root->transform().SetParent(parent, true);
  engine.EndBuild();
  return root;
}

SceneObject* Instantiate(const SceneTemplate* templ, Transform* parent) {
  if (!templ || !templ->build) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  engine.BeginBuild();
  SceneObject* root = SceneManager::GetActiveScene().CreateObject(templ->name);
  templ->build(*root);
  if (parent) root->transform().SetParent(parent, false);
  engine.EndBuild();
  return root;
}

void Destroy(SceneObject* object, float delay) { Engine::Current().QueueDestroy(object, delay); }

void Destroy(Component* component, float delay) {
  Engine::Current().QueueDestroy(component, delay);
}

}  // namespace eng
