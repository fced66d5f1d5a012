#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace eng {

// The preference store: integers and strings by key, kept in one flat JSON
// object on disk. Saving never leaves a half-written file; an unreadable file
// is set aside (never deleted) and play goes on from defaults.
//
// Strings are UTF-8. A byte that is not part of a valid sequence is stored as
// U+FFFD (the replacement character) when the string is set, so the store
// reads the same before and after a save and a save never fails on its data;
// the file and the dump replace such bytes in keys the same way.
class Prefs {
 public:
  // Reads the file if there is one; later saves go there.
  static void Open(const std::filesystem::path& file);
  static void Close();  // forgets the file and every value (tests)
  static const std::filesystem::path& file() { return file_; }

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store now; false (and a log line) when it could not.
  static bool Save();
  static bool dirty() { return dirty_; }
  static nlohmann::json ToJson();

  // Test seam: runs after the temporary file is synced and before the rename;
  // returning false abandons the save there, as a crash would.
  static void SetBeforeRenameHook(std::function<bool()> hook) { beforeRename_ = std::move(hook); }
  // Runs after each save that reached the file (the browser copies it to its storage).
  static void SetAfterSaveHook(std::function<void()> hook) { afterSave_ = std::move(hook); }

 private:
  using Value = std::variant<int, std::string>;
  static bool Read(const std::filesystem::path& file, std::string& problem);
  static void SetAside(const std::string& problem);

  static inline std::filesystem::path file_;
  static inline std::map<std::string, Value, std::less<>> values_;
  static inline bool dirty_ = false;
  static inline std::function<bool()> beforeRename_;
  static inline std::function<void()> afterSave_;
};

}  // namespace eng
