#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "GlContext.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng::test {

// A small scene drawn by a real Renderer on a fresh context of the
// parameter's API; the engine (and with it the renderer) goes before the
// context does.
class GlContextFixture : public ::testing::TestWithParam<GlApi> {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;
  static constexpr glm::vec4 kClear{0.2f, 0.4f, 0.6f, 1.0f};

  void SetUp() override;
  void TearDown() override;

  // At `position`, looking at the origin.
  Camera* AddCamera(const glm::vec3& position);
  MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                        const glm::vec3& position, const glm::vec4& color = glm::vec4(1.0f));
  // Runs one engine frame (the renderer draws it) and reads the picture back.
  Texture DrawFrame();

  std::unique_ptr<GlContext> gl_;
  std::unique_ptr<Engine> engine_;
  Renderer* renderer_ = nullptr;
  UiDrawList ui_;
};

glm::ivec4 PixelAt(const Texture& picture, int x, int y);
glm::ivec4 PixelAt(const Texture& picture, const glm::vec3& screenPoint);
glm::ivec4 Byte(const glm::vec4& color);
// Pixels inside [min, max) that differ from `color`.
int CountDifferent(const Texture& picture, glm::ivec2 min, glm::ivec2 max, const glm::vec4& color);

}  // namespace eng::test
