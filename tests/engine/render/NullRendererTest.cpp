#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"

namespace eng {
namespace {

class NullRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    renderer_ = &engine_.AddSystem<NullRenderer>();
    SceneObject* eye = engine_.activeScene().CreateObject("Main Camera");
    eye->transform().SetPosition({0.0f, 1.0f, -10.0f});
    camera_ = eye->AddComponent<Camera>();
  }

  MeshRenderer* AddMesh(const glm::vec3& position) {
    SceneObject* object = engine_.activeScene().CreateObject("Mesh");
    object->transform().SetPosition(position);
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = box_;
    return renderer;
  }

  Engine engine_;
  NullRenderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  std::shared_ptr<Mesh> box_ = Mesh::Box();
};

TEST_F(NullRendererTest, CountsWhatAWindowWouldShow) {
  AddMesh({0.0f, 0.0f, 0.0f});
  AddMesh({1.0f, 0.0f, 0.0f})->SetEnabled(false);
  AddMesh({-1.0f, 0.0f, 0.0f})->gameObject()->SetActive(false);
  AddMesh({0.0f, 0.0f, -20.0f});  // behind the camera
  Texture atlas;
  renderer_->SetUiSource([&](UiDrawList& ui) {
    ui.Add({.texture = nullptr});
    ui.Add({.texture = &atlas});
  });
  engine_.Frame(1.0f / 60.0f);

  const RenderStats& stats = renderer_->stats();
  EXPECT_EQ(stats.cameras, 1);
  EXPECT_EQ(stats.meshesDrawn, 1);
  EXPECT_EQ(stats.meshesCulled, 1);
  EXPECT_EQ(stats.triangles, 12);
  EXPECT_EQ(stats.uiQuads, 2);
  EXPECT_EQ(stats.uiBatches, 1);
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(renderer_->framesRendered(), 1);
}

TEST_F(NullRendererTest, FlickeringRendererIsCountedOnlyWhileShown) {
  MeshRenderer* body = AddMesh(glm::vec3(0.0f));
  for (bool shown : {false, true, false, true}) {
    body->SetEnabled(shown);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer_->stats().meshesDrawn, shown ? 1 : 0);
  }
  Destroy(body->gameObject());
  engine_.Frame(1.0f / 60.0f);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
  EXPECT_TRUE(MeshRenderer::enabledRenderers().empty());
}

TEST_F(NullRendererTest, CamerasTakeTheViewportSize) {
  renderer_->SetViewportSize(1920, 1080);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(camera_->pixelWidth(), 1920);
  EXPECT_EQ(camera_->pixelHeight(), 1080);
}

TEST_F(NullRendererTest, MissingMeshIsReportedOnce) {
  LogCapture log;
  AddMesh(glm::vec3(0.0f))->mesh = nullptr;
  engine_.Frame(1.0f / 60.0f);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(log.Count("MeshRenderer on 'Mesh' has no mesh; nothing is drawn"), 1);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
}

TEST_F(NullRendererTest, ScreenshotRequestIsLoggedNotSaved) {
  LogCapture log;
  renderer_->RequestScreenshot("shot.png");
  EXPECT_TRUE(log.Contains("screenshot shot.png not saved"));
}

}  // namespace
}  // namespace eng
