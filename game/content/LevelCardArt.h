#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game {

// The picture on a level's card in the level selection: the ring of that
// night under its rigs, the crowd around it, all in the level's own colour,
// drawn by code at the window pixels the card covers (again when they
// change). One card is drawn a frame, so opening the selection never stalls;
// until its turn a card shows its plain plate.
class LevelCardArt : public eng::Component {
 public:
  eng::Ref<eng::Image> image;
  glm::vec4 colour{0.3f, 0.3f, 0.5f, 1.0f};  // the level's colour
  int levelNo = 1;

  // The picture, `width` by `height` texels.
  static std::shared_ptr<eng::Texture> Draw(int width, int height, const glm::vec4& colour,
                                            int levelNo);

  void LateUpdate() override;

 private:
  glm::ivec2 drawn_{0, 0};
};

}  // namespace game
