/*
 * Declares the object that draws the UI, with the shader, GL object names, scratch lists and
 * texture cache its methods share.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiBatches.h"
#include "engine/render/UiDrawList.h"

namespace eng {

// Draws the UI draw list over the picture: alpha-blended quads, one call per
// run that shares a texture.
class UiPass {
 public:
  UiPass() = default;
  ~UiPass();
  // Copying is off because two passes would hold the same GL object names.
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  bool Init(bool gles);
  void Draw(const UiDrawList& list, glm::ivec2 viewport, RenderStats& stats);
  TextureCache& textures() { return textures_; }
  const TextureCache& textures() const { return textures_; }

 private:
  void FillVertices(const UiDrawList& list);
  void EnsureIndices(std::size_t quadCount);
  void Begin(glm::ivec2 viewport);

  ShaderProgram program_;
  // -1 is OpenGL's answer for a uniform that was not found.
  GLint screenSize_ = -1;
  // OpenGL never gives the name 0 to a buffer or vertex array it makes.
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  std::vector<float> vertices_;
  std::vector<UiBatch> batches_;
  TextureCache textures_;
};

}  // namespace eng
