#include "game/match/RingReturn.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/match/Countdown.h"
#include "game/match/Gameoverscript.h"
#include "game/match/RewardedAds.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"

namespace game {

RingReturn::RingReturn() {
  Expose("PlayerFell", &RingReturn::PlayerFell);
  Expose("WatchVideo", &RingReturn::WatchVideo);
  Expose("BackInRing", &RingReturn::BackInRing);
  Expose("ShowLevelFailed", &RingReturn::ShowLevelFailed);
}

void RingReturn::PlayerFell(eng::SceneObject* player) {
  if (!player) return;
  // Switched off rather than removed: everything that holds the player keeps it.
  fallen = player;
  player->SetActive(false);
  if (!gameOverScript) {
    eng::Log::Warning("RingReturn: no result screens to offer the way back in");
    return;
  }
  gameOverScript->FailChecker();
  ShowLevelFailed();
}

void RingReturn::ShowLevelFailed() {
  if (!GameConstants::isGameOver) return;  // the offer is open
  // The fight's controls and HUD go, as the knock-out's restart takes them.
  if (auto* screens = eng::FindObjectOfType<UIManager>()) screens->ShowMenu(kFailedScreen);
}

void RingReturn::WatchVideo() {
  RewardedAds* ads = RewardedAds::Current();
  if (ads && ads->IsRewardedVideoLoaded()) {
    eng::Ref<RingReturn> self(this);
    ads->ShowRewardedVideoFor([self] {
      if (self) self->BackInRing();
    });
    return;
  }
  // The offer was taken; a video that is not there yet must not keep the player out.
  BackInRing();
}

void RingReturn::BackInRing() {
  eng::SceneObject* player = fallen.get();
  if (!player) return;
  fallen = nullptr;
  if (returnPoint) player->transform().SetPosition(returnPoint->transform().position());
  player->SetActive(true);
  // Whatever the fall cut short is over.
  player->SendMessage("Ready");
  if (gameOverScript) gameOverScript->GetMoreTime();
  if (timer) timer->GiveRewardedTime();
}

}  // namespace game
