#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/bot/BotView.h"

namespace eng {
class GameHost;
}

namespace game {

class BotFingers;

// The bot's fighting, from what the screen shows: it walks to the nearest
// opponent, lines up in depth and at arm's length, turns to face it and
// strikes in chains of punches or kicks; it blocks when an opponent near it
// winds up, picks up health when low and weapons lying close, calls the
// partner when the help button shows, works the bag in practice, and walks
// on when the ring is empty.
class BotFighter {
 public:
  void Act(eng::GameHost& host, const BotView& view, BotFingers& fingers, double now,
           std::mt19937& random);
  // Forgets what it was doing (a new fight, a pause).
  void Reset();

 private:
  bool Block(eng::GameHost& host, const BotView& view, BotFingers& fingers, double now,
             std::mt19937& random);
  const BotView::Item* ItemWanted(const BotView& view) const;
  const BotView::Fighter* Nearest(const BotView& view) const;
  bool GivenUp(glm::vec3 itemPosition) const;
  void TakeItem(eng::GameHost& host, const BotView::Item& item, BotFingers& fingers, double now);
  void Engage(eng::GameHost& host, const BotView::Fighter& opponent, BotFingers& fingers,
              double now, std::mt19937& random);
  void Strike(eng::GameHost& host, BotFingers& fingers, double now, std::mt19937& random);
  void Explore(eng::GameHost& host, BotFingers& fingers, double now);
  bool Walk(eng::GameHost& host, BotFingers& fingers, glm::vec2 worldDelta, double now);
  void StartWalking(double now);
  bool Stuck(double now, float remaining);

  glm::vec3 player_{0.0f};
  int playerHp_ = 0;
  int playerMaxHp_ = 0;
  bool playerFacesRight_ = true;
  bool playerCanWalk_ = true;
  bool armed_ = false;
  std::vector<glm::vec3> givenUp_;  // items that would not come up, this fight
  glm::vec3 triedAt_{0.0f};
  int tries_ = 0;
  float sideSign_ = 1.0f;  // -1: the far side of the opponent
  std::map<const void*, UNITSTATE> lastPoses_;
  std::string chainButton_;
  int pressesLeft_ = 0;
  double nextPressAt_ = 0.0;
  double nextChainAt_ = 0.0;
  float exploreSign_ = 1.0f;
  int exploreHolds_ = 0;
  float closest_ = 0.0f;  // the nearest the walk has come to its goal
  double stuckSince_ = 0.0;
  double detourUntil_ = 0.0;
  glm::vec2 detour_{0.0f};
  int detours_ = 0;
  bool walking_ = false;
};

}  // namespace game
