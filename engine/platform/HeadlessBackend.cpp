/*
 * Steps the engine in a plain loop; Input's frame begins before beforeFrame, so the input fed
 * there belongs to the frame that follows.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

int HeadlessBackend::RunWhile(const std::function<bool()>& beforeFrame) {
  int ran = 0;
  while (!Application::quitRequested()) {
    Input::BeginFrame();
    if (!beforeFrame()) break;
    engine_.Frame(kFrameTime);
    ++ran;
  }
  return ran;
}

}  // namespace eng
