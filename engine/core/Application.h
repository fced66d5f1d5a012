#pragma once

#include <functional>
#include <string>
#include <vector>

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

 private:
  static inline bool quitRequested_ = false;
  static inline UrlOpener opener_;
  static inline std::vector<std::string> openedUrls_;
};

}  // namespace eng
