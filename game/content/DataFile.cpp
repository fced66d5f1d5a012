/*
 * Reads JSON data files and checks their fields, passing faults back as text, where an empty
 * string means all is well. Load in the header ties the steps together: Read, then the record's
 * FromJson, then Report and the fallback if either one gave a fault.
 */
#include "game/content/DataFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace game {

std::optional<nlohmann::json> DataFile::Read(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  // The error_code overloads report failure without throwing. A folder is "not a regular file", a
  // missing path "cannot be read".
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = std::filesystem::exists(file, ec) ? "not a regular file" : "cannot be read";
    return std::nullopt;
  }
  // If the size cannot be had, the limit is passed over and opening the file decides.
  if (const std::uintmax_t size = std::filesystem::file_size(file, ec);
      !ec && size > kMaxFileSize) {
    why = fmt::format("{} bytes, more than the {} a data file may hold", size, kMaxFileSize);
    return std::nullopt;
  }
  std::ifstream in(file);
  if (!in) {
    why = "cannot be read";
    return std::nullopt;
  }
  // With exceptions turned off, bad text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    why = "not valid JSON";
    return std::nullopt;
  }
  return doc;
}

std::string DataFile::ReadNumber(const nlohmann::json& doc, std::string_view key, float& out,
                                 float least) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  // The kind is tested first because get<float> throws on text.
  if (!it->is_number() || it->get<float>() < least) {
    return fmt::format("{}: expected a number of at least {}", key, least);
  }
  out = it->get<float>();
  return "";
}

std::string DataFile::ReadVec3(const nlohmann::json& doc, std::string_view key, glm::vec3& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  const auto isNumber = [](const nlohmann::json& part) { return part.is_number(); };
  if (!it->is_array() || it->size() != 3 || !std::all_of(it->begin(), it->end(), isNumber)) {
    return fmt::format("{}: expected [x, y, z]", key);
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  return "";
}

std::string DataFile::UnknownKey(const nlohmann::json& doc,
                                 std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : doc.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      return fmt::format("unknown field '{}'", key);
    }
  }
  return "";
}

// The readers have all run before this is called, so fields after the first fault may already be
// filled in.
std::string DataFile::FirstError(std::initializer_list<std::string> errors) {
  for (const std::string& e : errors) {
    if (!e.empty()) return e;
  }
  return "";
}

void DataFile::Report(std::string_view what, const std::filesystem::path& file,
                      std::string_view why, std::string_view consequence) {
  eng::Log::Error(fmt::format("{}: {}: {}; {}", what, file.string(), why, consequence));
}

}  // namespace game
