#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneTemplate.h"

namespace eng {

// Free functions over the active scene, as game code uses them.

// A new empty object in the active scene.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

// A copy of the template at a world position and rotation, under an optional
// parent; Awake runs once the whole copy is built. A null template gives null.
SceneObject* Instantiate(const SceneTemplate* templ, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneTemplate* templ, Transform* parent = nullptr);

// Takes effect at the end of the frame (or `delay` game seconds later).
void Destroy(SceneObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return SceneManager::GetActiveScene().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return SceneManager::GetActiveScene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
