#pragma once

namespace eng {

class GameHost;

// The game's side of the web page (web/index.html, web/pre.js): the saved
// progress kept in the browser's storage, and a few looks into the running
// game that the page and its tests call from JavaScript (Module.turnbuckle).
class WebPage {
 public:
  // In the browser's IndexedDB: web/pre.js mounts and fills it before main.
  static constexpr const char* kSaveFile = "/save/prefs.json";

  // Keeps the host for the page's calls, and copies every save to IndexedDB.
  static void Attach(GameHost& host);
};

}  // namespace eng
