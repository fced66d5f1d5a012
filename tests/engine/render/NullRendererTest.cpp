#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderQueue.h"

namespace eng {
namespace {

class NullRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time is shared by the whole process, so without this the frames of one test would carry over
    // into the next.
    Time::Reset();
    renderer_ = &engine_.AddSystem<NullRenderer>();
    SceneObject* eye = engine_.activeScene().CreateObject("Main Camera");
    // The eye is not turned and looks along +z, so a mesh at distance d straight ahead stands at
    // (0, 1, d - 10).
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
  // Neither pointer owns anything: the renderer and the camera belong to engine_.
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
  // The disabled renderer and the one on an inactive object are not looked at, so they do not
  // count as culled either. Of the two left, one is in view and one is behind the eye.
  EXPECT_EQ(stats.meshesDrawn, 1);
  EXPECT_EQ(stats.meshesCulled, 1);
  // The one visible box: six faces of two triangles.
  EXPECT_EQ(stats.triangles, 12);
  EXPECT_EQ(stats.uiQuads, 2);
  // The quad without a texture joins the batch of the atlas quad. That one batch and the one mesh
  // make the two draw calls.
  EXPECT_EQ(stats.uiBatches, 1);
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(renderer_->framesRendered(), 1);
}

// A headless run draws no pictures: the caller is told before it builds
// anything for one, and a request made anyway hands back nothing.
TEST_F(NullRendererTest, DrawsNoPictures) {
  PictureRequest request;
  request.camera = camera_;
  request.renderers = {AddMesh({0.0f, 0.0f, 0.0f})};
  EXPECT_FALSE(renderer_->drawsPictures());
  EXPECT_EQ(renderer_->RenderPicture(request), nullptr);
}

TEST_F(NullRendererTest, SmallOnScreenRoundMeshIsDrawnAsItsStandIn) {
  auto capsule = Mesh::Capsule();
  const auto full = static_cast<int>(capsule->triangleCount());
  const auto light = static_cast<int>(capsule->distant->triangleCount());
  struct Case {
    float distance;
    int pixelHeight;
    int triangles;
    float renderScale = 1.0f;  // the picture drawn has fewer pixels than the window
  };
  // The capsule's bounds span 2.45 units: 153 px at 10 units on a 720 px picture,
  // 16 px (where the stand-in takes over) at 95 units; at -0.5 it straddles the eye.
  const Case cases[] = {
      {10.0f, 720, full},        {200.0f, 720, light},        {200.0f, 2160, full},
      {90.0f, 720, full},        {100.0f, 720, light},        {-0.5f, 720, full},
      {90.0f, 720, light, 0.5f}, {200.0f, 2160, light, 0.5f}, {40.0f, 720, full, 0.5f}};
  MeshRenderer* body = AddMesh(glm::vec3(0.0f));
  body->mesh = capsule;
  // Lying along the view, so that it still reaches in front of the eye at -0.5.
  body->transform().SetRotation(Rotation::Euler(90.0f, 0.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " units, " << c.pixelHeight << " px");
    body->transform().SetPosition({0.0f, 1.0f, c.distance - 10.0f});
    // In whole numbers, 720 * 16 / 9 = 1280 and 2160 * 16 / 9 = 3840, so the view keeps its shape
    // and only the pixel count changes.
    renderer_->SetViewportSize(c.pixelHeight * 16 / 9, c.pixelHeight);
    // Set for every case, since a scale holds until the next call and a 0.5 would leak into the
    // cases after it.
    renderer_->SetRenderScale(c.renderScale);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer_->stats().triangles, c.triangles);
  }
}

TEST_F(NullRendererTest, EmptyStandInLeavesOutWhatIsTooSmallToShow) {
  auto trim = Mesh::Box();
  trim->distant = std::make_shared<Mesh>();
  trim->distantBelowPixels = 20.0f;
  MeshRenderer* pad = AddMesh(glm::vec3(0.0f));
  pad->mesh = trim;
  // The box's 1.73-unit diagonal: 78 px at 10 units on a 720 px picture, 12 px at 100.
  for (float distance : {10.0f, 100.0f}) {
    pad->transform().SetPosition({0.0f, 1.0f, distance - 10.0f});
    engine_.Frame(1.0f / 60.0f);
    // 50 merely tells the two distances of this loop apart; the renderer itself decides by size in
    // pixels.
    const bool shown = distance < 50.0f;
    EXPECT_EQ(renderer_->stats().meshesDrawn, shown ? 1 : 0) << distance;
    EXPECT_EQ(renderer_->stats().triangles, shown ? 12 : 0) << distance;
  }
}

TEST_F(NullRendererTest, RenderScaleSizesTheDrawnViewWithinItsBounds) {
  // The scale is held between 0.25 and 1. NaN is a case of its own because comparisons with it are
  // false, so std::clamp would hand it back unchanged; here it must end at 0.25.
  const struct {
    float asked;
    float kept;
    glm::ivec2 scene;
  } cases[] = {{1.0f, 1.0f, {1280, 720}},  {0.5f, 0.5f, {640, 360}},
               {2.0f, 1.0f, {1280, 720}},  {0.1f, 0.25f, {320, 180}},
               {-1.0f, 0.25f, {320, 180}}, {std::nanf(""), 0.25f, {320, 180}}};
  renderer_->SetViewportSize(1280, 720);
  for (const auto& c : cases) {
    renderer_->SetRenderScale(c.asked);
    EXPECT_EQ(renderer_->renderScale(), c.kept) << c.asked;
    EXPECT_EQ(renderer_->sceneSize(), c.scene) << c.asked;
  }
  // 32:9 across 1280 pixels is 360 high and the rest is bars; half of that view is 640 by 180.
  renderer_->SetViewAspect(32.0f / 9.0f);
  renderer_->SetRenderScale(0.5f);
  EXPECT_EQ(renderer_->sceneSize(), glm::ivec2(640, 180)) << "half of the barred view";
}

// Over the pixel budget the view is drawn smaller, the same shape; under it,
// or with no budget, at the scale asked.
TEST_F(NullRendererTest, APixelBudgetLowersTheScaleOfABiggerView) {
  // The scale shrinks both sides, so the one that fits is a square root: sqrt(1000000 / (2402 *
  // 1082)) = 0.62, which gives 1490 by 671. The lower of it and the scale asked wins, so 0.5
  // stays. A budget of 10000 would need 0.06 and stops at 0.25.
  const struct {
    glm::ivec2 window;
    double budget;
    float asked;
    glm::ivec2 scene;
  } cases[] = {
      {{2402, 1082}, 1e6, 1.0f, {1490, 671}},  // a phone sideways: its whole view at 0.62
      {{2402, 1082}, 0.0, 1.0f, {2402, 1082}},  // no budget
      {{2402, 1082}, 1e6, 0.5f, {1201, 541}},   // a lower scale asked stays
      {{1280, 720}, 1e6, 1.0f, {1280, 720}},    // within the budget
      {{2402, 1082}, 1e4, 1.0f, {601, 271}},    // never below a quarter
  };
  // Both windows are at least this wide in shape, so no bars take pixels from the view.
  renderer_->SetViewAspect(16.0f / 9.0f);
  for (const auto& c : cases) {
    renderer_->SetViewportSize(c.window.x, c.window.y);
    renderer_->SetScenePixelBudget(c.budget);
    renderer_->SetRenderScale(c.asked);
    const glm::ivec2 scene = renderer_->sceneSize();
    // One pixel of slack covers the rounding of halves, as in 2402 * 0.25 = 600.5.
    EXPECT_NEAR(scene.x, c.scene.x, 1) << c.window.x << " " << c.budget << " " << c.asked;
    EXPECT_NEAR(scene.y, c.scene.y, 1) << c.window.x << " " << c.budget << " " << c.asked;
  }
}

TEST_F(NullRendererTest, StandInsChainDownByTheirOwnThresholds) {
  auto near = Mesh::Box(), middle = Mesh::Box(), far = Mesh::Box();
  near->distant = middle;
  near->distantBelowPixels = 100.0f;
  middle->distant = far;
  middle->distantBelowPixels = 20.0f;
  EXPECT_EQ(RenderQueue::DetailFor(near, 150.0f), near);
  EXPECT_EQ(RenderQueue::DetailFor(near, 50.0f), middle);
  EXPECT_EQ(RenderQueue::DetailFor(near, 10.0f), far);
  EXPECT_EQ(RenderQueue::DetailFor(far, 1.0f), far);
}

TEST_F(NullRendererTest, FlickeringRendererIsCountedOnlyWhileShown) {
  MeshRenderer* body = AddMesh(glm::vec3(0.0f));
  // Starting hidden covers a renderer that no frame has shown yet; the rest goes through both
  // changes, on and off.
  for (bool shown : {false, true, false, true}) {
    body->SetEnabled(shown);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer_->stats().meshesDrawn, shown ? 1 : 0);
  }
  Destroy(body->gameObject());
  // By the second frame the object must be gone, even if its destruction waits for the end of the
  // first.
  engine_.Frame(1.0f / 60.0f);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
  // This list is reached through the class and not through the engine, so an entry left behind
  // would outlast its object.
  EXPECT_TRUE(MeshRenderer::enabledRenderers().empty());
}

TEST_F(NullRendererTest, CamerasTakeTheViewportSize) {
  renderer_->SetViewportSize(1920, 1080);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(camera_->pixelWidth(), 1920);
  EXPECT_EQ(camera_->pixelHeight(), 1080);
}

// A window wider than the view's shape is filled; a narrower one gets the view
// across its width, centred between bars. Screen points and rays keep to the
// window's pixels.
TEST_F(NullRendererTest, AWiderWindowIsFilledANarrowerOneHasBarsAboveAndBelow) {
  // A barred view is the window's width divided by the aspect, centred: 1024 / (16 / 9) = 576 high
  // with (768 - 576) / 2 = 96 below it. The upright phone gives 405 and (1280 - 405) / 2 = 437.5,
  // kept as 437.
  const struct {
    glm::ivec2 window;
    float aspect;
    glm::ivec2 origin, size;
  } cases[] = {{{1280, 720}, 16.0f / 9.0f, {0, 0}, {1280, 720}},
               {{1920, 1080}, 16.0f / 9.0f, {0, 0}, {1920, 1080}},
               {{1024, 768}, 16.0f / 9.0f, {0, 96}, {1024, 576}},     // 4:3: bars above and below
               {{2560, 1080}, 16.0f / 9.0f, {0, 0}, {2560, 1080}},    // 21:9: filled
               {{2400, 1080}, 16.0f / 9.0f, {0, 0}, {2400, 1080}},    // a 20:9 phone: filled
               {{720, 1280}, 16.0f / 9.0f, {0, 437}, {720, 405}},     // a phone upright
               {{1024, 768}, 0.0f, {0, 0}, {1024, 768}}};             // no shape: the whole window
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.aspect);
    renderer_->SetViewportSize(c.window.x, c.window.y);
    renderer_->SetViewAspect(c.aspect);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(camera_->pixelOrigin(), c.origin);
    EXPECT_EQ(glm::ivec2(camera_->pixelWidth(), camera_->pixelHeight()), c.size);
    const glm::vec3 ahead{0.5f, 1.2f, 0.0f};
    const glm::vec3 seen = camera_->WorldToScreenPoint(ahead);
    // Straight ahead of the eye, so it must land in the middle of the view and not at some offset
    // from the bars: in the 1024x768 window at (512, 96 + 288).
    const glm::vec3 centre = camera_->WorldToScreenPoint({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(centre.x, c.origin.x + c.size.x * 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, c.origin.y + c.size.y * 0.5f, 0.01f);
    // The way back from the screen: the ray through the pixel where `ahead` is seen must pass
    // through `ahead` again, which fails if the two conversions treat the bars differently.
    const Ray ray = camera_->ScreenPointToRay(glm::vec2(seen));
    // The point of the ray nearest to `ahead`; the dot product is the distance along the ray as
    // long as the direction has length one.
    const glm::vec3 along =
        ray.origin + ray.direction * glm::dot(ahead - ray.origin, ray.direction);
    EXPECT_LT(glm::length(along - ahead), 1e-3f);
  }
}

TEST_F(NullRendererTest, MissingMeshIsReportedOnce) {
  LogCapture log;
  AddMesh(glm::vec3(0.0f))->mesh = nullptr;
  engine_.Frame(1.0f / 60.0f);
  engine_.Frame(1.0f / 60.0f);
  EXPECT_EQ(log.Count("MeshRenderer on 'Mesh' has no mesh; nothing is drawn"), 1);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
}

TEST_F(NullRendererTest, WithoutCountingNothingIsCollectedYetCamerasAndReportsHold) {
  LogCapture log;
  renderer_->SetCounting(false);
  AddMesh(glm::vec3(0.0f));
  AddMesh(glm::vec3(1.0f, 0.0f, 0.0f))->mesh = nullptr;
  // Counts calls of the source, which zero uiQuads alone would not show: the list must not even be
  // built.
  int uiBuilt = 0;
  renderer_->SetUiSource([&](UiDrawList& ui) {
    ++uiBuilt;
    ui.Add({.texture = nullptr});
  });
  renderer_->SetViewportSize(1920, 1080);
  engine_.Frame(1.0f / 60.0f);
  engine_.Frame(1.0f / 60.0f);

  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
  EXPECT_EQ(renderer_->stats().uiQuads, 0);
  EXPECT_EQ(uiBuilt, 0);
  EXPECT_EQ(camera_->pixelWidth(), 1920);
  EXPECT_EQ(log.Count("MeshRenderer on 'Mesh' has no mesh; nothing is drawn"), 1);
  EXPECT_EQ(renderer_->framesRendered(), 2);

  // One switched on later is looked at too.
  AddMesh(glm::vec3(2.0f, 0.0f, 0.0f))->mesh = nullptr;
  engine_.Frame(1.0f / 60.0f);
  // Both objects are named 'Mesh' and log the same line, so 2 means one report for each and no
  // repeat of the first.
  EXPECT_EQ(log.Count("MeshRenderer on 'Mesh' has no mesh; nothing is drawn"), 2);
}

TEST_F(NullRendererTest, ScreenshotRequestIsLoggedNotSaved) {
  LogCapture log;
  renderer_->RequestScreenshot("shot.png");
  // No frame is run: the request itself writes the line.
  EXPECT_TRUE(log.Contains("screenshot shot.png not saved"));
}

}  // namespace
}  // namespace eng
