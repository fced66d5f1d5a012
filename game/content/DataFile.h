#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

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
  // An optional value of the field's kind (true or false, text, a whole
  // number, a number): "" when absent or read, else "<key>: wrong kind of value".
  template <class T>
  static std::string ReadValue(const nlohmann::json& doc, std::string_view key, T& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return "";
    const bool ok = std::is_same_v<T, bool>          ? it->is_boolean()
                    : std::is_same_v<T, std::string> ? it->is_string()
                    : std::is_integral_v<T>          ? it->is_number_integer()
                                                     : it->is_number();
    if (!ok) return fmt::format("{}: wrong kind of value", key);
    out = it->get<T>();
    return "";
  }
  // How a range reader words a value that is no number of the field's kind.
  enum class WrongKind {
    Said,        // "<key>: wrong kind of value"
    OutOfRange,  // as a number outside the range (data/player-fighter.json's wording)
  };
  // An optional number the game can live with: "" when absent or within
  // least to most (a whole number for an integer field), "<key>: wrong kind
  // of value" when it is no number, otherwise "<key>: expected a number from
  // <least> to <most>". The range is checked before the value is narrowed, so
  // a 64-bit count cannot slip through as a small one.
  template <class T>
  static std::string ReadInRange(const nlohmann::json& doc, std::string_view key, T& out,
                                 double least, double most, WrongKind wrongKind = WrongKind::Said) {
    auto it = doc.find(key);
    if (it == doc.end()) return "";
    constexpr bool whole = std::is_integral_v<T>;
    const bool kind = whole ? it->is_number_integer() : it->is_number();
    if (!kind && wrongKind == WrongKind::Said) return fmt::format("{}: wrong kind of value", key);
    if (!kind || !(it->get<double>() >= least && it->get<double>() <= most)) {
      return fmt::format("{}: expected {} from {} to {}", key,
                         whole ? "a whole number" : "a number", least, most);
    }
    out = it->get<T>();
    return "";
  }
  static std::string ReadVec3(const nlohmann::json& doc, std::string_view key, glm::vec3& out);
  // "unknown field '<key>'" for the first key of the object not among `keys`.
  static std::string UnknownKey(const nlohmann::json& doc,
                                std::initializer_list<std::string_view> keys);
  // The first fault of a record's readers, or "".
  static std::string FirstError(std::initializer_list<std::string> errors);

 private:
  static void Report(std::string_view what, const std::filesystem::path& file, std::string_view why,
                     std::string_view consequence);
};

}  // namespace game
