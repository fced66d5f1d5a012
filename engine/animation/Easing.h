#pragma once

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
};

// Easing curves over t in 0..1 (clamped), each going from 0 to 1.
class Easing {
 public:
  static float Apply(Ease ease, float t);
};

}  // namespace eng
