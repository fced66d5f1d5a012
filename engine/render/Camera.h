#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Frustum.h"
#include "engine/render/Ray.h"

namespace eng {

// A perspective view from its object's transform, looking along its forward
// (+Z) with +Y up and +X to the right of the picture. Screen points are
// window pixels with the origin at the top-left and y growing downwards, as
// pointer positions and the UI draw list are.
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, DepthOnly };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0.0f;  // cameras draw in increasing depth, the last on top

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* main();
  // Enabled cameras, in the order they were switched on.
  static const std::vector<Camera*>& allCameras();

  // The size of the picture; renderers set it every frame from their viewport.
  void SetPixelSize(int width, int height);
  // The picture as part of a larger window: its top-left corner in window pixels.
  void SetPixelRect(glm::ivec2 origin, glm::ivec2 size);
  glm::ivec2 pixelOrigin() const { return pixelOrigin_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float aspect() const;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  Frustum::Planes frustumPlanes() const {
    return Frustum::CalculateFrustumPlanes(viewProjection());
  }

  // x, y in screen pixels; z the distance in front of the camera along its
  // forward (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  void Unregister();

  glm::ivec2 pixelOrigin_{0, 0};
  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
};

}  // namespace eng
