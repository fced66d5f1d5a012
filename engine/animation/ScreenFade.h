#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"

namespace eng {

// A full-screen cover faded to and from a colour. Whatever draws the cover
// hands in a setter; the fade itself only keeps the colour and its opacity.
// A new fade replaces a running one, whose completion call is dropped.
class ScreenFade : public Component {
 public:
  using CoverSetter = std::function<void(const glm::vec4&)>;

  void OnDestroy() override;

  // Writes the current colour at once and on every change.
  void SetCover(CoverSetter cover);
  void SetColour(const glm::vec4& colour);
  const glm::vec4& colour() const { return colour_; }

  // From the cover's current opacity to fully opaque `colour`.
  TweenHandle FadeTo(const glm::vec3& colour, float duration,
                     std::function<void()> onComplete = nullptr);
  // From fully opaque `colour` to transparent.
  TweenHandle FadeFrom(const glm::vec3& colour, float duration,
                       std::function<void()> onComplete = nullptr);

 private:
  TweenHandle Fade(const glm::vec4& from, const glm::vec4& to, float duration,
                   std::function<void()> onComplete);

  glm::vec4 colour_{0.0f, 0.0f, 0.0f, 0.0f};
  CoverSetter cover_;
  TweenHandle running_;
};

}  // namespace eng
