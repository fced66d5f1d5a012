/*
 * Draws the UI list as textured triangles over what is already in the framebuffer. Each frame all
 * quads become one vertex buffer in list order, UiBatches cuts that order into runs, and each run
 * is one draw call over its slice of a shared index buffer. The index pattern is the same for
 * every quad, so that buffer is refilled only when a frame has more quads than it covers.
 */
#include "engine/render/UiPass.h"

namespace eng {

namespace {

constexpr int kFloatsPerVertex = 9;  // position 2, uv 2, colour 4, textured 1

// Maps window pixels to clip space and flips y: on a 1280 wide screen x = 320 becomes -0.5, and y
// = 0 becomes 1, the top edge.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vTextured;
void main() {
  vUv = aUv;
  vColor = aColor;
  vTextured = aTextured;
  vec2 ndc = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// With vTextured at 0 the sample is replaced by white, leaving the plain colour. That is what lets
// a flat quad sit in a run with any texture bound.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vTextured;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = mix(vec4(1.0), texture(uTexture, vUv), vTextured) * vColor;
}
)";

void AddVertex(std::vector<float>& out, float x, float y, float u, float v, const UiQuad& quad) {
  const glm::vec4& c = quad.color;
  out.insert(out.end(), {x, y, u, v, c.r, c.g, c.b, c.a, quad.texture ? 1.0f : 0.0f});
}

// Offsets are in floats: offset 8 is byte 32 of a 36-byte vertex. The buffer bound to
// GL_ARRAY_BUFFER at the call is the one the attribute will read.
void VertexAttribute(GLuint index, GLint size, int offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

}  // namespace

UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool UiPass::Init(bool gles) {
  textures_.Init();
  if (!program_.Build("ui", kVertex, kFragment, gles)) return false;
  screenSize_ = program_.Uniform("uScreenSize");
  // glUniform1i acts on the program in use, so this comes first.
  program_.Use();
  glUniform1i(program_.Uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  VertexAttribute(0, 2, 0);
  VertexAttribute(1, 2, 2);
  VertexAttribute(2, 4, 4);
  VertexAttribute(3, 1, 8);
  // The vertex array records this binding, so it is made while vao_ is bound and Draw need not
  // repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
  return true;
}

void UiPass::Draw(const UiDrawList& list, glm::ivec2 viewport, RenderStats& stats) {
  // Counted before the early return, so the figure is set even if nothing can be drawn.
  stats.uiQuads = static_cast<int>(list.quads.size());
  if (!program_.ready() || list.quads.empty()) return;
  Begin(viewport);
  FillVertices(list);
  UiBatches::Split(list, batches_);
  for (const UiBatch& run : batches_) {
    glBindTexture(GL_TEXTURE_2D, textures_.Get(run.texture));
    // Six indices per quad: a run starting at quad 3 begins at index 18, byte 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.first * 6 * sizeof(GLuint)));
  }
  stats.uiBatches = static_cast<int>(batches_.size());
  glBindVertexArray(0);
}

void UiPass::Begin(glm::ivec2 viewport) {
  // List order alone decides what is on top, so depth testing is off, whatever the mesh pass left
  // set.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so an opaque framebuffer stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(screenSize_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void UiPass::FillVertices(const UiDrawList& list) {
  vertices_.clear();
  for (const UiQuad& q : list.quads) {
    // Corners go round from the top left; the index pattern in EnsureIndices relies on this order.
    AddVertex(vertices_, q.min.x, q.min.y, q.uvMin.x, q.uvMin.y, q);
    AddVertex(vertices_, q.max.x, q.min.y, q.uvMax.x, q.uvMin.y, q);
    AddVertex(vertices_, q.max.x, q.max.y, q.uvMax.x, q.uvMax.y, q);
    AddVertex(vertices_, q.min.x, q.max.y, q.uvMin.x, q.uvMax.y, q);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each frame, so the driver never waits on last frame's quads.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  EnsureIndices(list.quads.size());
}

// Needs vao_ bound, since the upload goes to that array's element buffer.
void UiPass::EnsureIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  // At least doubles, so a slowly growing UI does not refill it each frame: from 100 quads, a need
  // for 101 makes room for 200.
  std::size_t capacity = std::max<std::size_t>(quadCount, indexedQuads_ * 2);
  std::vector<GLuint> indices;
  indices.reserve(capacity * 6);
  for (GLuint q = 0; q < capacity; ++q) {
    GLuint v = q * 4;
    // Two triangles sharing the diagonal from the first corner to the third: quad 1 gives 4, 5, 6
    // and 4, 6, 7.
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  indexedQuads_ = capacity;
}

}  // namespace eng
