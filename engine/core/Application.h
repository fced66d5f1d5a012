#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

// The program around the game: quitting, links and the frame-rate target.
class Application {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;

  static void Quit();
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

  // Opens through the installed opener; headless runs keep a record instead.
  static void OpenURL(const std::string& url);
  static void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  static const std::vector<std::string>& openedUrls() { return openedUrls_; }
  static void ClearOpenedUrls() { openedUrls_.clear(); }

  static inline int targetFrameRate = -1;  // -1: the platform's default

  // True when the program is sent to the background (a phone's home button,
  // a hidden browser tab), false when it is back in front.
  static inline Event<bool> onApplicationPause;

 private:
  static inline bool quitRequested_ = false;
  static inline UrlOpener opener_;
  static inline std::vector<std::string> openedUrls_;
};

}  // namespace eng
