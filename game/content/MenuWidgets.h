#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The look of the menus, on the 1280x720 reference canvas: dark panels, a
// bright accent, large bold text, buttons a thumb can hit. Positions are the
// pivot's offset from the anchor, y up.
class MenuWidgets {
 public:
  static const glm::vec4 kPanel;
  static const glm::vec4 kPanelEdge;
  static const glm::vec4 kAccent;
  static const glm::vec4 kHot;
  static const glm::vec4 kQuiet;
  static const glm::vec4 kText;
  static const glm::vec4 kDim;

  static eng::SceneObject* Canvas(eng::Scene& scene, const std::string& name, int sortingOrder);
  static eng::SceneObject* Object(const std::string& name, eng::SceneObject& parent,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // Covers the whole parent.
  static eng::SceneObject* Stretch(const std::string& name, eng::SceneObject& parent);
  static eng::Image* Fill(eng::SceneObject& o, const glm::vec4& colour, bool takesPointers);
  // A dark panel with an accent bar along its top.
  static eng::SceneObject* Panel(const std::string& name, eng::SceneObject& parent,
                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  static eng::Text* Label(const std::string& name, eng::SceneObject& parent,
                          const std::string& text, float fontSize, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                          const glm::vec4& colour = kText);
  // A pressable plate with a centred caption (its first child's text).
  static eng::SceneObject* Button(const std::string& name, eng::SceneObject& parent,
                                  const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                                  glm::vec2 size, const glm::vec4& colour = kAccent,
                                  float fontSize = 34.0f);
  // A full-screen dimmer that takes every pointer, with a panel in the middle:
  // what a modal dialog is made of. Starts hidden.
  static eng::SceneObject* Dialog(const std::string& name, eng::SceneObject& parent,
                                  const std::string& title, const std::string& message,
                                  glm::vec2 size);
  // The button's click calls the component's named operation.
  static void Bind(eng::SceneObject& button, eng::Component& receiver, const std::string& operation,
                   eng::MessageArg arg = {});

  static eng::Sprite Padlock(bool open);
  static eng::Sprite ArrowSprite(bool right);
  static eng::Sprite Frame();
};

}  // namespace game
