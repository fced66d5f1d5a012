/*
 * Keeps one list of enabled cameras and converts between world space and window pixels. Enabling a
 * camera adds it, disabling or destroying it removes it, and the search for the main camera walks
 * the list in order. Both point conversions go through the same view-projection product, so a
 * point taken to the screen and back lands on its own ray.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::~Camera() {
  // The list holds raw pointers, so a camera destroyed while still enabled would otherwise leave a
  // dangling one.
  Unregister();
}

void Camera::OnEnable() {
  auto& cameras = Registry();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
  Unregister();
}

void Camera::Unregister() {
  auto& cameras = Registry();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
  const auto& cameras = Registry();
  for (Camera* camera : cameras) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() {
  return Registry();
}

void Camera::SetPixelSize(int width, int height) {
  SetPixelRect({0, 0}, {width, height});
}

void Camera::SetPixelRect(glm::ivec2 origin, glm::ivec2 size) {
  pixelOrigin_ = origin;
  // At least one pixel each way, so aspect() and ScreenPointToRay never divide by zero.
  pixelWidth_ = std::max(1, size.x);
  pixelHeight_ = std::max(1, size.y);
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The conjugate undoes a unit rotation. The object's scale is left out, so it doesn't stretch
  // the picture.
  glm::mat4 unrotate = glm::mat4_cast(glm::conjugate(t.rotation()));
  return glm::translate(unrotate, -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
  // w is zero for a point level with the camera; it is put at the picture's centre instead of
  // dividing by zero.
  glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  float distance = glm::dot(world - transform().position(), transform().forward());
  return {pixelOrigin_.x + (ndc.x * 0.5f + 0.5f) * pixelWidth_,
          pixelOrigin_.y + (0.5f - ndc.y * 0.5f) * pixelHeight_, distance};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec2 local = screen - glm::vec2(pixelOrigin_);
  glm::vec2 ndc(local.x / pixelWidth_ * 2.0f - 1.0f, 1.0f - local.y / pixelHeight_ * 2.0f);
  glm::mat4 inverse = glm::inverse(viewProjection());
  // Clip depth runs from -1 at the near plane to 1 at the far one, matching the NO projection.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 through = glm::vec3(farPoint) / farPoint.w;
  return {origin, glm::normalize(through - origin)};
}

}  // namespace eng
