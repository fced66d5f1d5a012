/*
 * Holds the one shared settings object, built when Active() first runs.
 */
#include "engine/render/RenderSettings.h"

namespace eng {

RenderSettings& RenderSettings::Active() {
  static RenderSettings settings;
  return settings;
}

}  // namespace eng
