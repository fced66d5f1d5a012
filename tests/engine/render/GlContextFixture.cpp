/*
 * Builds and takes down the scene that the parameterised GL tests draw, and supplies the pixel
 * helpers they check pictures with. SetUp makes the context before the engine and its renderer,
 * because building the shaders needs one. A test then adds a camera and meshes to the active
 * scene, calls DrawFrame and hands the Texture to PixelAt or CountDifferent.
 */
#include "GlContextFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng::test {

void GlContextFixture::SetUp() {
  std::string error;
  gl_ = GlContext::Create(GetParam(), kWidth, kHeight, error);
  ASSERT_TRUE(gl_) << error;
  Time::Reset();
  engine_ = std::make_unique<Engine>();
  renderer_ = &engine_->AddSystem<Renderer>();
  ASSERT_TRUE(renderer_->ready()) << "the shaders did not build on " << gl_->version();
  // The list is copied when the renderer asks for it, so quads a test puts into ui_ show in later
  // frames too.
  renderer_->SetUiSource([this](UiDrawList& list) { list = ui_; });
}

void GlContextFixture::TearDown() {
  engine_.reset();
  gl_.reset();
}

Camera* GlContextFixture::AddCamera(const glm::vec3& position) {
  SceneObject* object = engine_->activeScene().CreateObject("Main Camera");
  object->tag = "MainCamera";
  object->transform().SetPosition(position);
  object->transform().LookAt(glm::vec3(0.0f));
  Camera* camera = object->AddComponent<Camera>();
  camera->backgroundColor = kClear;
  return camera;
}

MeshRenderer* GlContextFixture::AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                                        const glm::vec3& position, const glm::vec4& color) {
  SceneObject* object = engine_->activeScene().CreateObject(name);
  object->transform().SetPosition(position);
  MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material.color = color;
  return renderer;
}

Texture GlContextFixture::DrawFrame() {
  engine_->Frame(1.0f / 60.0f);
  return renderer_->ReadPixels();
}

glm::ivec4 PixelAt(const Texture& picture, int x, int y) {
  // Rows lie one after another, four bytes a pixel: in a picture 320 wide, (2, 1) starts at byte
  // (320 + 2) * 4 = 1288. Nothing checks the range, so x and y must be inside the picture.
  const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

glm::ivec4 PixelAt(const Texture& picture, const glm::vec3& screenPoint) {
  // The cast drops the fraction, so 160.7 reads column 160; z plays no part.
  return PixelAt(picture, static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
}

glm::ivec4 Byte(const glm::vec4& color) {
  // Rounds to the nearest byte: kClear's 0.2, 0.4, 0.6, 1 becomes 51, 102, 153, 255.
  return glm::ivec4(glm::round(color * 255.0f));
}

int CountDifferent(const Texture& picture, glm::ivec2 min, glm::ivec2 max, const glm::vec4& color) {
  int count = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) count += PixelAt(picture, x, y) != Byte(color);
  }
  return count;
}

}  // namespace eng::test
