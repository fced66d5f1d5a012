#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/content/ControlsData.h"

namespace game {

// The layout editor: the fight's touch controls drawn where the player has
// them, to be dragged about one by one; the one last touched (the stick at
// first) grows, shrinks, fades or firms with the buttons, the whole layout
// mirrors for the left-handed or goes back to the default. Every change is
// kept in the saved progress at once (ControlSettings); DONE saves it to the
// disk and closes the editor.
class LayoutEditor : public eng::Component {
 public:
  struct Entry {
    ControlsData::Control control;
    eng::Ref<eng::SceneObject> standIn;
    std::string caption;  // as the status line names it
  };
  std::vector<Entry> controls;
  eng::Ref<eng::Text> status;
  eng::Ref<eng::SceneObject> panel;

  LayoutEditor();

  void OnEnable() override;

  void Select(int index);
  // The stand-in was dragged: its new place is kept.
  void Moved(int index);

  void Bigger();
  void Smaller();
  void Bolder();
  void Fainter();
  void Mirror();
  void ResetLayout();
  void Done();

  int selected() const { return selected_; }

 private:
  void Resize(int steps);
  void ChangeOpacity(int steps);
  void PlaceAll();
  void Place(const Entry& entry);
  void ShowStatus();

  int selected_ = 0;
};

}  // namespace game
