#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace game {

// A designer's JSON file read through its record's FromJson. A file that
// cannot be read or holds a fault is one log line,
// "<what>: <file>: <fault>; <consequence>", and play goes on with the fallback.
class DataFile {
 public:
  template <class T, class Fallback>
  static T Load(const std::filesystem::path& file, std::string_view what,
                std::string_view consequence, Fallback&& fallback) {
    std::string why;
    const std::optional<nlohmann::json> doc = Read(file, why);
    T data;
    if (doc) why = T::FromJson(*doc, data);
    if (why.empty()) return data;
    Report(what, file, why, consequence);
    return fallback();
  }

  // The shipped files are a few kilobytes; a bigger one is not one of ours.
  static constexpr std::uintmax_t kMaxFileSize = 1 << 20;
  // The file's JSON; empty, with `why` said, when it cannot be read, is not a
  // regular file of at most kMaxFileSize bytes, or is not JSON.
  static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string& why);

  // Readers of one optional field of an object: "" when it is absent (`out`
  // keeps its default) or read, otherwise "<key>: <what was expected>".
  static std::string ReadNumber(const nlohmann::json& doc, std::string_view key, float& out,
                                float least = 0.0f);
  static std::string ReadVec3(const nlohmann::json& doc, std::string_view key, glm::vec3& out);

 private:
  static void Report(std::string_view what, const std::filesystem::path& file, std::string_view why,
                     std::string_view consequence);
};

}  // namespace game
