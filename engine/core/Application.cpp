/*
 * Keeps quit requests and opened links in static state: Quit only raises a flag, and OpenURL
 * records a link before trying the opener.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace eng {

void Application::Quit() {
  if (!quitRequested_) Log::Info("Application.Quit");
  quitRequested_ = true;
}

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  Log::Info("OpenURL: " + url);
  if (opener_ && !opener_(url)) Log::Warning("OpenURL: could not open " + url);
}

}  // namespace eng
