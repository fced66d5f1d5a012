#pragma once

namespace game {

// Everything the game brings to a run: its scenes, templates, script
// commands, dump-state keys and settable fields, registered at start-up.
class Content {
 public:
  static void RegisterAll();
  // The scene a run starts at, unless told otherwise.
  static const char* FirstScene();
  // The settings asset's frame rate for the window from the first frame on,
  // not only once a level's bootstrap applies it. Nothing without the asset.
  static void ApplyFrameRate();
};

}  // namespace game
