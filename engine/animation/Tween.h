#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/Easing.h"
#include "engine/animation/TweenHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class SceneObject;

// A value eased from a start to an end over a duration, written every frame
// through a setter, then one completion call. A tween on an object ends
// silently when the object is destroyed or when the scene unloads. It starts
// moving on the frame after it was made, so it ends `duration` later.
class Tween : public Object {
 public:
  using Setter = std::function<void(const glm::vec4&)>;
  using Getter = std::function<glm::vec4()>;

  // From where the object is when the tween starts.
  static TweenHandle MoveLocalX(SceneObject* target, float x, float duration,
                                Ease ease = Ease::Linear);
  static TweenHandle MoveLocalY(SceneObject* target, float y, float duration,
                                Ease ease = Ease::Linear);
  static TweenHandle MoveLocalZ(SceneObject* target, float z, float duration,
                                Ease ease = Ease::Linear);
  static TweenHandle MoveLocal(SceneObject* target, const glm::vec3& position, float duration,
                               Ease ease = Ease::Linear);
  static TweenHandle Move(SceneObject* target, const glm::vec3& worldPosition, float duration,
                          Ease ease = Ease::Linear);
  // Any float or colour; `owner` (may be null) ties the tween's life to an object.
  static TweenHandle Value(SceneObject* owner, float from, float to, float duration,
                           std::function<void(float)> setter, Ease ease = Ease::Linear);
  static TweenHandle Colour(SceneObject* owner, const glm::vec4& from, const glm::vec4& to,
                            float duration, std::function<void(const glm::vec4&)> setter,
                            Ease ease = Ease::Linear);
  // Ends every tween of the object without completion calls.
  static void CancelAll(SceneObject* target);
  static bool IsTweening(const SceneObject* target);

  Tween(SceneObject* target, Getter from, Setter setter, const glm::vec4& to, float duration);

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds) { delay_ = seconds; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  void SetStart(const glm::vec4& from);
  void OnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
  // The named operation on an object, as a named message.
  void OnComplete(SceneObject* receiver, std::string operation);
  void Cancel() { finished_ = true; }

  const SceneObject* target() const { return hasTarget_ ? target_.raw() : nullptr; }
  bool finished() const { return finished_; }

  // Hands a tween made by hand to the current AnimationSystem.
  static TweenHandle Start(std::unique_ptr<Tween> tween);

  // AnimationSystem side: true when the tween has reached its end this frame.
  bool Step(float dt, float unscaledDt);
  void Complete();

 private:
  Ref<SceneObject> target_;
  bool hasTarget_;
  Getter from_;
  Setter setter_;
  glm::vec4 start_{0.0f};
  glm::vec4 end_;
  float duration_;
  float elapsed_ = 0.0f;
  float delay_ = 0.0f;
  Ease ease_ = Ease::Linear;
  bool unscaled_ = false;
  bool started_ = false;
  bool reachedEnd_ = false;
  bool finished_ = false;
  int madeOnFrame_;
  std::function<void()> onComplete_;
  Ref<SceneObject> receiver_;
  std::string operation_;
};

}  // namespace eng
