#include "game/bot/BotFighter.h"

#include <cmath>
#include <limits>

#include "game/bot/BotFingers.h"
#include "game/content/TouchControlsScreen.h"
#include "game/content/VersusRing.h"

namespace game {

namespace {

// Where a blow lands: this far in front, within this much depth.
constexpr float kStandOff = 0.85f;
constexpr float kSlackX = 0.3f;
constexpr float kSlackZ = 0.18f;
constexpr float kReachZ = 0.65f;  // blows still land this far off in depth
// Wind-ups closer than this are worth a block.
constexpr float kThreatX = 1.8f;
constexpr float kThreatZ = 0.7f;
constexpr double kBlockChance = 0.85;  // a person misses some
constexpr double kBlockSeconds = 0.6;
constexpr float kItemReach = 0.35f;
constexpr int kItemTries = 3;  // punches at an item that will not come up before giving it up
constexpr float kWeaponDetour = 4.0f;      // a weapon further off is not worth the walk
constexpr float kLowHealth = 0.5f;         // share of the bar below which health is fetched
constexpr double kPunchChainChance = 0.6;  // else a kick chain
constexpr double kPressGapMin = 0.16;      // within the combo window, as a thumb taps
constexpr double kPressGapMax = 0.3;
constexpr double kChainRestMin = 0.25;
constexpr double kChainRestMax = 0.6;
constexpr int kChainLength = 3;
constexpr double kStuckAfter = 1.5;  // seconds of steering without getting anywhere
constexpr float kStuckDistance = 0.1f;
constexpr double kDetourSeconds = 0.6;

bool Down(UNITSTATE s) {
  return s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::DEATH ||
         s == UNITSTATE::STANDUP;
}

double Uniform(std::mt19937& random, double a, double b) {
  return std::uniform_real_distribution<double>(a, b)(random);
}

float Flat(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void BotFighter::Reset() {
  lastPoses_.clear();
  givenUp_.clear();
  tries_ = 0;
  pressesLeft_ = 0;
  walking_ = false;
}

void BotFighter::Act(eng::GameHost& host, const BotView& view, BotFingers& fingers, double now,
                     std::mt19937& random) {
  player_ = view.player->position;
  playerHp_ = view.player->hp;
  playerMaxHp_ = view.player->maxHp;
  playerFacesRight_ = view.player->facesRight;
  armed_ = view.player->armed;
  playerCanWalk_ = view.player->state == UNITSTATE::IDLE || view.player->state == UNITSTATE::WALK;
  if (view.Shows(VersusRing::kHelpButton)) fingers.Tap(host, VersusRing::kHelpButton, now);
  if (Down(view.player->state)) {
    fingers.Steer(host, glm::vec2(0.0f));
    return;
  }
  if (Block(host, view, fingers, now, random)) return;
  if (const BotView::Item* item = ItemWanted(view)) {
    TakeItem(host, *item, fingers, now);
  } else if (const BotView::Fighter* opponent = Nearest(view)) {
    Engage(host, *opponent, fingers, now, random);
  } else if (!view.bags.empty()) {
    BotView::Fighter bag;
    bag.position = view.bags.front();
    Engage(host, bag, fingers, now, random);
  } else {
    Explore(host, fingers, now);
  }
}

// A wind-up starting near the bot is blocked, most of the time; while the
// block is held the bot stands still.
bool BotFighter::Block(eng::GameHost& host, const BotView& view, BotFingers& fingers, double now,
                       std::mt19937& random) {
  std::map<const void*, UNITSTATE> poses;
  bool windUp = false;
  for (const BotView::Fighter& o : view.opponents) {
    poses[o.id] = o.state;
    auto last = lastPoses_.find(o.id);
    const bool started = o.state == UNITSTATE::ATTACK &&
                         (last == lastPoses_.end() || last->second != UNITSTATE::ATTACK);
    const bool near = std::abs(o.position.x - player_.x) < kThreatX &&
                      std::abs(o.position.z - player_.z) < kThreatZ;
    windUp = windUp || (started && near);
  }
  lastPoses_ = std::move(poses);
  if (windUp && Uniform(random, 0.0, 1.0) < kBlockChance) {
    fingers.Steer(host, glm::vec2(0.0f));
    fingers.Hold(host, TouchControlsScreen::kDefendButton, now, kBlockSeconds);
    pressesLeft_ = 0;
  }
  return fingers.Holding(TouchControlsScreen::kDefendButton);
}

const BotView::Item* BotFighter::ItemWanted(const BotView& view) const {
  const bool low = playerMaxHp_ > 0 && playerHp_ < kLowHealth * playerMaxHp_;
  const BotView::Item* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const BotView::Item& item : view.items) {
    const float d = Flat(item.position, player_);
    const bool wanted = item.health ? low : d < kWeaponDetour && !armed_;
    if (wanted && d < bestDistance && !GivenUp(item.position)) {
      best = &item;
      bestDistance = d;
    }
  }
  return best;
}

const BotView::Fighter* BotFighter::Nearest(const BotView& view) const {
  const BotView::Fighter* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const BotView::Fighter& o : view.opponents) {
    const float d = Flat(o.position, player_);
    if (d < bestDistance) {
      best = &o;
      bestDistance = d;
    }
  }
  return best;
}

// Walks onto it and punches, which is how a hand takes what lies at the feet.
void BotFighter::TakeItem(eng::GameHost& host, const BotView::Item& item, BotFingers& fingers,
                          double now) {
  const glm::vec2 delta(item.position.x - player_.x, item.position.z - player_.z);
  if (glm::length(delta) > kItemReach) {
    Walk(host, fingers, delta, now);
    return;
  }
  fingers.Steer(host, glm::vec2(0.0f));
  if (!fingers.Tap(host, TouchControlsScreen::kPunchButton, now)) return;
  if (Flat(item.position, triedAt_) > kItemReach) {
    triedAt_ = item.position;
    tries_ = 0;
  }
  if (++tries_ >= kItemTries) givenUp_.push_back(item.position);
}

bool BotFighter::GivenUp(glm::vec3 itemPosition) const {
  for (const glm::vec3& p : givenUp_) {
    if (Flat(p, itemPosition) < kItemReach) return true;
  }
  return false;
}

// To arm's length on the side the bot is already on, level in depth, facing
// it; then blows.
void BotFighter::Engage(eng::GameHost& host, const BotView::Fighter& opponent, BotFingers& fingers,
                        double now, std::mt19937& random) {
  const float side = player_.x >= opponent.position.x ? 1.0f : -1.0f;
  const glm::vec2 spot(opponent.position.x + side * sideSign_ * kStandOff, opponent.position.z);
  const glm::vec2 delta = spot - glm::vec2(player_.x, player_.z);
  if (std::abs(delta.x) > kSlackX || std::abs(delta.y) > kReachZ) {
    if (Walk(host, fingers, delta, now)) sideSign_ = -sideSign_;  // no room there: the other side
    return;
  }
  walking_ = false;
  const bool opponentToTheRight = opponent.position.x < player_.x;  // screen right is -X
  if (playerFacesRight_ != opponentToTheRight) {
    fingers.Steer(host, glm::vec2(opponentToTheRight ? 1.0f : -1.0f, 0.0f));
    return;
  }
  // Within reach: strike, still edging level in depth where the floor allows.
  const bool level = std::abs(delta.y) <= kSlackZ;
  fingers.Steer(host, level ? glm::vec2(0.0f) : glm::vec2(0.0f, delta.y > 0.0f ? -1.0f : 1.0f));
  Strike(host, fingers, now, random);
}

void BotFighter::Strike(eng::GameHost& host, BotFingers& fingers, double now,
                        std::mt19937& random) {
  if (pressesLeft_ == 0) {
    if (now < nextChainAt_) return;
    chainButton_ = Uniform(random, 0.0, 1.0) < kPunchChainChance ? TouchControlsScreen::kPunchButton
                                                                 : TouchControlsScreen::kKickButton;
    pressesLeft_ = kChainLength;
    nextPressAt_ = now;
  }
  if (now < nextPressAt_) return;
  if (!fingers.Tap(host, chainButton_, now)) return;
  --pressesLeft_;
  nextPressAt_ = now + Uniform(random, kPressGapMin, kPressGapMax);
  if (pressesLeft_ == 0) nextChainAt_ = now + Uniform(random, kChainRestMin, kChainRestMax);
}

// No one in sight: on along the ring. Held up, it first tries deeper in
// the ring, where the camera sees further along, then turns back.
void BotFighter::Explore(eng::GameHost& host, BotFingers& fingers, double now) {
  StartWalking(now);
  if (now < detourUntil_) {
    fingers.Steer(host, glm::vec2(exploreSign_, 1.0f));
    return;
  }
  // The stick's x walks toward world -X: going that way lowers sign * x.
  if (Stuck(now, exploreSign_ * player_.x)) {
    if (++exploreHolds_ % 2 == 1) {
      detourUntil_ = now + kDetourSeconds * 2;
    } else {
      exploreSign_ = -exploreSign_;
    }
  }
  fingers.Steer(host, glm::vec2(exploreSign_, 0.0f));
}

// Steers toward a world offset (x along the fight, y as depth); true when
// the body has stopped getting anywhere, after which it takes a short detour
// in depth.
bool BotFighter::Walk(eng::GameHost& host, BotFingers& fingers, glm::vec2 worldDelta, double now) {
  StartWalking(now);
  if (now < detourUntil_) {
    fingers.Steer(host, detour_);
    return false;
  }
  // The stick's x walks toward world -X and its y (up) into the depth, -Z.
  const glm::vec2 stick(-worldDelta.x, -worldDelta.y);
  const bool stuck = Stuck(now, glm::length(worldDelta));
  if (stuck) {
    // A rope or the edge of the floor: along it, straight in depth, or away
    // in depth, in turn. Level with the goal, "in depth" is toward the middle
    // of the ring, off the ropes a body may be pressed against.
    const bool level = std::abs(stick.y) <= kSlackZ;
    const float depth = level ? (player_.z < 0.0f ? -1.0f : 1.0f) : stick.y;
    const float away = level ? depth : -stick.y;
    const glm::vec2 ways[] = {{stick.x, 0.0f}, {0.0f, depth}, {stick.x, away}};
    detour_ = ways[detours_++ % 3];
    if (glm::length(detour_) == 0.0f) detour_ = {0.0f, depth};
    detourUntil_ = now + kDetourSeconds;
    fingers.Steer(host, detour_);
    return true;
  }
  fingers.Steer(host, stick);
  return false;
}

void BotFighter::StartWalking(double now) {
  if (walking_) return;
  walking_ = true;
  closest_ = std::numeric_limits<float>::max();
  stuckSince_ = now;
}

// No nearer to where it is going for a while (a rope, the edge of the
// floor, the edge of the camera's view, which only lets it walk in depth).
bool BotFighter::Stuck(double now, float remaining) {
  if (remaining < closest_ - kStuckDistance || !playerCanWalk_) {
    closest_ = std::min(closest_, remaining);
    stuckSince_ = now;
    return false;
  }
  if (now - stuckSince_ < kStuckAfter) return false;
  stuckSince_ = now;
  closest_ = remaining;
  return true;
}

}  // namespace game
