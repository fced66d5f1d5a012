#include "game/content/DataFile.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"

namespace game {

std::optional<nlohmann::json> DataFile::Read(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file);
  if (!in) {
    why = "cannot be read";
    return std::nullopt;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    why = "not valid JSON";
    return std::nullopt;
  }
  return doc;
}

void DataFile::Report(std::string_view what, const std::filesystem::path& file,
                      std::string_view why, std::string_view consequence) {
  eng::Log::Error(fmt::format("{}: {}: {}; {}", what, file.string(), why, consequence));
}

}  // namespace game
