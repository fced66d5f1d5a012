#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/core/Component.h"

namespace eng {

// Legacy animation: named clips that animate properties of this object and
// the objects below it (transform values, or floats given a setter such as a
// picture's alpha). Any number play at once, each from its start; a clip that
// does not loop stops at its end and keeps its last values.
class Animation : public Component {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    double time = 0.0;
    float speed = 1.0f;
    bool playing = false;
    std::unique_ptr<ClipBinding> binding;
  };

  std::shared_ptr<const AnimationClip> clip;  // the default clip
  bool playAutomatically = true;              // play the default clip when switched on

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Named after the clip unless a name is given; a name already there is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
  // Starts the clip from its beginning, alongside whatever else is playing.
  bool Play(std::string_view name);
  bool Play();
  void Stop(std::string_view name);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  State* state(std::string_view name);

  void BindProperty(std::string name, FloatSetter setter);

  void Advance(float dt);

 private:
  ClipBinding& Binding(State& state);
  bool AdvanceState(State& state, float dt);

  std::vector<std::unique_ptr<State>> states_;
  PropertySetters setters_;
  bool reportedNoSystem_ = false;
};

}  // namespace eng
