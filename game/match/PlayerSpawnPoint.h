#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneTemplate.h"

namespace game {

// Creates the player's fighter where it stands, in Awake, so that the player
// exists before any component of the scene has its first frame.
class PlayerSpawnPoint : public eng::Component {
 public:
  static constexpr int kStartHp = 100;

  const eng::SceneTemplate* defaultPlayerPrefab = nullptr;
  std::vector<const eng::SceneTemplate*> Player;  // element 0 is fighter 1
  eng::Ref<eng::SceneObject> player;

  void Awake() override;

  void loadPlayer(const eng::SceneTemplate* playerPrefab);

 private:
  const eng::SceneTemplate* ChosenFighter() const;
};

}  // namespace game
