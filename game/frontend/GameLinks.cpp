/*
 * Loads the links from JSON as an all-or-nothing record: one missing, empty or non-text entry and
 * the caller gets null, not a half-filled object. RequiredText throws for such an entry, and
 * LoadFile turns that into a log line.
 */
#include "game/frontend/GameLinks.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

std::string RequiredText(const nlohmann::json& data, const char* key) {
  auto it = data.find(key);
  // is_string comes before get, which would throw nlohmann's own type error on a number.
  if (it == data.end() || !it->is_string() || it->get<std::string>().empty()) {
    throw std::runtime_error(fmt::format("'{}' must be a non-empty text", key));
  }
  return it->get<std::string>();
}

}  // namespace

void GameLinks::RegisterResource() {
  eng::Resources::AddLoader<GameLinks>(
      kResourceName, [] { return LoadFile(eng::Resources::dataDirectory() / kFileName); });
}

std::shared_ptr<GameLinks> GameLinks::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    eng::Log::Error(fmt::format("links not found: {}", file.string()));
    return nullptr;
  }
  // With exceptions off, broken JSON comes back as a discarded value, which is no object, so the
  // check below catches it as well as an array.
  nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (!data.is_object()) {
    eng::Log::Error(fmt::format("links unreadable: {}: not a JSON object", file.string()));
    return nullptr;
  }
  auto links = std::make_shared<GameLinks>();
  try {
    links->storeDetailsPage = RequiredText(data, "storeDetailsPage");
    links->packageIdentifier = RequiredText(data, "packageIdentifier");
    links->makerPage = RequiredText(data, "makerPage");
    links->privacyPolicyText = RequiredText(data, "privacyPolicyText");
  } catch (const std::runtime_error& e) {
    eng::Log::Error(fmt::format("links unreadable: {}: {}", file.string(), e.what()));
    return nullptr;
  }
  return links;
}

}  // namespace game
