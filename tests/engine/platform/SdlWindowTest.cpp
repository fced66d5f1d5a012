#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlHeader.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Enough blended full-window quads that llvmpipe is still drawing them when
// the next frame's swap would return without a wait.
UiDrawList HeavyFrame() {
  UiDrawList list;
  for (int i = 0; i < 40; ++i) {
    list.Add(UiQuad{{0.0f, 0.0f},
                    {1280.0f, 720.0f},
                    {0.0f, 0.0f},
                    {1.0f, 1.0f},
                    {1.0f, 0.5f, 0.25f, 0.1f},
                    nullptr});
  }
  return list;
}

bool Signalled(GLsync sync) {
  GLint status = GL_UNSIGNALED;
  glGetSynciv(sync, GL_SYNC_STATUS, 1, nullptr, &status);
  return status == GL_SIGNALED;
}

// An off-screen window's swap waits for nothing, so without a fence the driver
// would queue frames (and their memory) for as long as it falls behind.
TEST(SdlWindowTest, AFrameIsDrawnByTheTimeTheNextOneIsSwapped) {
  SdlWindow window;
  SdlWindow::Settings settings;
  settings.vsync = false;
  ASSERT_TRUE(window.Open(settings));
  {
    Engine engine;
    Renderer& renderer = engine.AddSystem<Renderer>();
    ASSERT_TRUE(renderer.ready());
    renderer.Render(HeavyFrame());
    GLsync heavyDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    window.Swap();
    renderer.Render(UiDrawList{});
    window.Swap();
    EXPECT_TRUE(Signalled(heavyDone));
    glDeleteSync(heavyDone);
  }
  window.Close();
}

}  // namespace
}  // namespace eng
