#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/PrefsWriter.h"

namespace eng {

// The preference store: integers and strings by key, kept in one flat JSON
// object on disk. Saving never leaves a half-written file; an unreadable file
// is set aside (never deleted) and play goes on from defaults.
//
// Strings are UTF-8. A byte that is not part of a valid sequence is stored as
// U+FFFD (the replacement character) when the string is set, so the store
// reads the same before and after a save and a save never fails on its data;
// the file and the dump replace such bytes in keys the same way.
//
// A crash loses at most the last moments of play: the frame loop calls
// SaveIfDue, which saves a second after the first unsaved write, on the writer
// thread so that the frame never waits for the disk.
class Prefs {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kAutosaveDelay = std::chrono::seconds(1);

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
  // Writes the store now and waits for the disk; false (and a log line) when
  // it could not.
  static bool Save();
  // Once a frame: starts a save when a write has waited kAutosaveDelay, and
  // logs what an earlier one could not write.
  static void SaveIfDue();
  // Hands unsaved changes to the writer now, not waiting for the disk: for
  // work that holds the frame thread for long (a scene build), during which
  // no frame would start the save that falls due.
  static void SaveSoon();
  // Returns once a save under way has reached the disk (or failed).
  static void WaitForWriter() { writer_.Wait(); }
  // Changes not yet on disk (also while a save is under way).
  static bool dirty();
  // Replaces every value with those of a saved file's text; false, with what
  // is wrong, when the text is not a store (the values are then cleared).
  // A value that reads unambiguously as a whole number (1500.0, or "1500" for
  // an integer key) is kept as that integer; `converted` names those keys.
  static bool Load(std::string_view text, std::string& problem);
  static bool Load(std::string_view text, std::string& problem,
                   std::vector<std::string>& converted);
  // The keys the game reads with GetInt, declared before Open: in the file,
  // such a key holding anything but a whole number is a fault that sets the
  // file aside, never a value read as absent and then overwritten.
  static void SetIntegerKeys(std::function<bool(std::string_view)> isIntegerKey) {
    isIntegerKey_ = std::move(isIntegerKey);
  }
  // A saved file is a few hundred bytes; anything this big is not one of ours.
  // Saves keep to it too, so the game never writes a file it would refuse.
  static constexpr std::uintmax_t kMaxFileSize = 1 << 20;
  static Clock::time_point Now() { return clock_ ? clock_() : Clock::now(); }
  static void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }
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
  static void Changed();
  static PrefsWriter::Snapshot TakeSnapshot();
  static bool ReportWriteErrors();

  static inline std::filesystem::path file_;
  static inline std::map<std::string, Value, std::less<>> values_;
  static inline bool dirty_ = false;  // changes not yet handed to the writer
  static inline std::optional<Clock::time_point> saveDue_;
  static inline std::function<Clock::time_point()> clock_;
  static inline PrefsWriter writer_;
  static inline std::function<bool()> beforeRename_;
  static inline std::function<void()> afterSave_;
  static inline std::function<bool(std::string_view)> isIntegerKey_;
};

}  // namespace eng
