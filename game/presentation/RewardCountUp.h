#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The level-complete screen's pay-out: after a short beat the reward counts
// up from 0 while the cash total counts up from what it was by the same
// amount, landing on the figures already saved. Only the texts count; the
// cash is paid before it starts. Real time, so slow motion does not drag it.
// What waits for the reward to be seen (the rate-us prompt) runs at the end.
class RewardCountUp : public eng::Component {
 public:
  eng::Ref<eng::Text> reward;
  eng::Ref<eng::Text> total;
  // The screens' fade: while it still covers the screen, the count waits.
  eng::Ref<eng::Image> cover;
  // A clear layer over the screen's buttons, up while something waits for
  // the count: the prompt that comes then is answered before the way on,
  // as when it covered the result at once.
  eng::Ref<eng::SceneObject> blocker;
  float delaySeconds = 0.35f;  // the screen is read before the count starts
  float countSeconds = 1.2f;

  // Starts the count from the texts' figures before the pay-out.
  void Play(int rewardAmount, int totalBefore, int totalAfter);
  // Runs now when nothing is counting, otherwise when the count has landed.
  void WhenShown(std::function<void()> then);
  bool counting() const { return counting_; }
  // True while the fade hides what is behind it.
  bool Covered() const;
  // Lands on the final figures at once.
  void Finish();

  void Update() override;

 private:
  void Show(float share);

  bool counting_ = false;
  float elapsed_ = 0.0f;
  int amount_ = 0;
  int before_ = 0;
  int after_ = 0;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace game
