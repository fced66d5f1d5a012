#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/fighters/UNITSTATE.h"

namespace eng {
class GameHost;
}

namespace game {

// What a player sees on the screen at one moment: the fighters with their
// poses and health bars, the items lying about, the buttons that can be
// pressed. Nothing else reaches the bot's decisions.
struct BotView {
  struct Fighter {
    const void* id = nullptr;  // tells one fighter's wind-up from another's, frame to frame
    glm::vec3 position{0.0f};
    UNITSTATE state = UNITSTATE::IDLE;
    bool facesRight = true;  // looking toward world -X, screen right
    int hp = 0;
    int maxHp = 0;
    bool armed = false;  // a weapon in hand
  };
  struct Item {
    glm::vec3 position{0.0f};
    bool health = false;  // a health pickup, else a weapon
  };

  std::string scene;
  bool paused = false;
  std::optional<Fighter> player;
  std::vector<Fighter> opponents;  // standing or down, not dead
  std::vector<Item> items;
  std::vector<glm::vec3> bags;       // practice bags
  std::vector<std::string> buttons;  // visible and pressable, in scene order

  static BotView Look(eng::GameHost& host);

  bool Shows(const std::string& button) const;
  // A scene object of that name is up (a model on a menu stand, say).
  static bool Showing(const std::string& object);
  // The fight's controls are up: the bot's hands belong on them.
  bool InFight() const;
};

}  // namespace game
