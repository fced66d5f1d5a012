#include "engine/platform/HeadlessBackend.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

int HeadlessBackend::Run(double seconds, const std::function<void()>& beforeFrame) {
  const int frames = static_cast<int>(std::llround(seconds / kFrameTime));
  int ran = 0;
  while (ran < frames && !Application::quitRequested()) {
    if (beforeFrame) beforeFrame();
    engine_.Frame(kFrameTime);
    ++ran;
  }
  return ran;
}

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
