#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/MenuIcons.h"

namespace game {

// The look of the menus, on the 1280x720 reference canvas: panels and plates
// with depth (a gradient, a rim, a drop shadow), one bright accent, a display
// face for titles and big numbers over a legible body face, buttons a thumb
// can hit that sink when pressed. Positions are the pivot's offset from the
// anchor, y up; gaps and margins come from one spacing scale.
class MenuWidgets {
 public:
  // The spacing scale, canvas units.
  static constexpr float kGapS = 8.0f;
  static constexpr float kGapM = 16.0f;
  static constexpr float kGapL = 24.0f;
  static constexpr float kGapXL = 40.0f;
  // How long a panel takes to come in, seconds of real time.
  static constexpr float kTransition = 0.2f;

  static const glm::vec4 kPanel;
  static const glm::vec4 kPanelEdge;
  static const glm::vec4 kAccent;
  static const glm::vec4 kHot;
  static const glm::vec4 kQuiet;
  static const glm::vec4 kText;
  static const glm::vec4 kDim;

  // Bebas Neue (fonts-bebas-neue) for titles, numbers and captions; the body
  // face when it is not installed (with one line in the log).
  static std::shared_ptr<eng::Font> DisplayFont();
  static constexpr const char* kDisplayFontFile =
      "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
  // The display face at a size that matches the body face's capitals.
  static eng::Text* Display(eng::Text* label);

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
  // A button with an icon above a small caption (the main menu's bottom row).
  static eng::SceneObject* IconButton(const std::string& name, eng::SceneObject& parent,
                                      const std::string& caption, MenuIcons::Icon icon,
                                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                      const glm::vec4& colour = kQuiet);
  // The plate and panel pictures: sliced, with the shadow in their margin.
  static eng::Sprite Plate();
  static eng::Sprite PanelSprite();
  // A panel comes in over kTransition: it grows from a little smaller, and a
  // dialog's dimmer fades up.
  static void AddTransition(eng::SceneObject& panel);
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
