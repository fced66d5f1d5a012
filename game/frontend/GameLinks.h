#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace game {

// Where the store links lead, and which text of data/ is the privacy policy
// that the game shows itself: data/links.json, loaded by the resource name
// "GameLinks".
class GameLinks {
 public:
  static constexpr const char* kResourceName = "GameLinks";
  static constexpr const char* kFileName = "links.json";

  std::string storeDetailsPage;  // followed by the package identifier
  std::string packageIdentifier;
  std::string makerPage;
  std::string privacyPolicyText;  // a text asset: data/<name>.txt

  static void RegisterResource();
  // Null, with a log line naming the file and the problem, when unusable.
  static std::shared_ptr<GameLinks> LoadFile(const std::filesystem::path& file);
};

}  // namespace game
