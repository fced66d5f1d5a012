#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/FighterFixture.h"
#include "game/fighters/Weapon.h"

namespace game_testing {

// Counts the item messages its object receives, keeping the last item named.
class ItemListener : public eng::Component {
 public:
  ItemListener() {
    Expose("ItemInRange", &ItemListener::In);
    Expose("ItemOutOfRange", &ItemListener::Out);
  }
  int ins = 0;
  int outs = 0;
  eng::SceneObject* lastItem = nullptr;

 private:
  void In(eng::SceneObject* item) {
    ++ins;
    lastItem = item;
  }
  void Out(eng::SceneObject* item) {
    ++outs;
    lastItem = item;
  }
};

// A fighter fixture with the named-effect player (effects "Swing", "Crack",
// "Clink", "Ding") and templates for the things items leave behind: "Held"
// (tagged by `heldTag`, placed at kHeldOffset under its parent), "Remains",
// "Sparkle" and "Crate".
class ItemFixture : public FighterFixture {
 protected:
  static constexpr glm::vec3 kHeldOffset{0.1f, 0.2f, 0.3f};

  void SetUp() override;
  void TearDown() override;

  // The effects started since the last call, in order.
  std::vector<std::string> heard();
  // Live objects of that name.
  int CountOf(const std::string& name);
  eng::SceneObject* Named(const std::string& name);

  std::shared_ptr<game::Weapon> MakeWeapon(game::DEGENERATETYPE type, int uses);
  // A plain object tagged "Player" that counts the item messages.
  ItemListener* Listener(glm::vec3 position);

  eng::AudioSystem* audio = nullptr;
  std::size_t seen = 0;
  std::string heldTag = "Untagged";
  eng::SceneTemplate held{"Held", {}};
  eng::SceneTemplate remains{"Remains", {}};
  eng::SceneTemplate sparkle{"Sparkle", {}};
  eng::SceneTemplate crate{"Crate", {}};
};

}  // namespace game_testing
