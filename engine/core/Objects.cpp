/*
 * Forwards object creation and destruction to the active scene and the current engine. Both forms
 * of Instantiate end in Copy, which differs only in whether a placement is given.
 */
#include "engine/core/Objects.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

SceneObject* CreateObject(std::string name, Transform* parent) {
  return SceneManager::GetActiveScene().CreateObject(std::move(name), parent);
}

namespace {

// Copy takes this by pointer: null keeps the pose that the template's build gave the root.
struct Placement {
  glm::vec3 position;
  glm::quat rotation;
};

// Builds the copy inside one build, so its Awakes run once it is complete.
SceneObject* Copy(const SceneTemplate* templ, const Placement* placement, Transform* parent) {
  // Returns before BeginBuild, so a missing template leaves no build open.
  if (!templ || !templ->build) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  engine.BeginBuild();
  SceneObject* root = SceneManager::GetActiveScene().CreateObject(templ->name);
  templ->build(*root);
  if (placement) {
    root->transform().SetPosition(placement->position);
    root->transform().SetRotation(placement->rotation);
  }
  // Runs after the world pose is set, and the flag is true only when there is one.
  if (parent) root->transform().SetParent(parent, placement != nullptr);
  // Comes last so that Awake finds the copy already placed and under its parent.
  engine.EndBuild();
  return root;
}

}  // namespace

SceneObject* Instantiate(const SceneTemplate* templ, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
  const Placement placement{position, rotation};
  return Copy(templ, &placement, parent);
}

SceneObject* Instantiate(const SceneTemplate* templ, Transform* parent) {
  return Copy(templ, nullptr, parent);
}

void Destroy(SceneObject* object, float delay) { Engine::Current().QueueDestroy(object, delay); }

void Destroy(Component* component, float delay) {
  Engine::Current().QueueDestroy(component, delay);
}

}  // namespace eng
