#pragma once

namespace eng {

// What one frame drew (or, headless, would have drawn).
struct RenderStats {
  int cameras = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;  // enabled renderers outside a camera's view
  int meshBatches = 0;   // instanced calls, one per mesh and winding
  int triangles = 0;
  int uiQuads = 0;
  int uiBatches = 0;
  int drawCalls = 0;         // meshBatches + uiBatches
  float renderScale = 1.0f;  // of the 3D view, each side
};

}  // namespace eng
