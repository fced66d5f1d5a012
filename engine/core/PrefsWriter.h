#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// Puts snapshots of the preference store on disk away from the frame thread,
// since a synced write costs milliseconds. A snapshot that has not started yet
// is replaced by a newer one: a burst of saves costs one write. The web build
// has no threads and writes at once.
class PrefsWriter {
 public:
  struct Snapshot {
    std::filesystem::path file;
    std::string data;
    std::function<bool()> beforeRename;  // false abandons the write there, as a crash would
    std::uintmax_t maxSize = 0;          // a bigger snapshot is refused (0: any size)
  };

  PrefsWriter() = default;
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  void Post(Snapshot snapshot);
  // Returns once everything posted is on disk (or has failed).
  void Wait();
  bool busy();
  // What went wrong since the last call, one line each; read on the frame
  // thread, where the log lives.
  std::vector<std::string> TakeErrors();
  // How many snapshots reached the disk since the last call.
  int TakeWritten();

  // Temporary file, sync, rename over the old one, sync the folder. Empty when
  // it worked, else the line that says what failed. A symbolic link is
  // followed: its target is what gets replaced. A read-only file, or one that
  // is not a regular file, is left as it is and reported.
  static std::string WriteAtomically(const Snapshot& snapshot);
  // The file a save replaces: `file` with its symbolic links followed.
  static std::filesystem::path Target(const std::filesystem::path& file);
  // Test seam: called in place of ::fsync (the order of syncs and renames;
  // the fuzzer, which needs no disk to survive a power cut).
  static void SetSyncForTesting(std::function<int(int fd)> sync) { sync_ = std::move(sync); }
  static void SetRenameHookForTesting(std::function<void()> hook) { renamed_ = std::move(hook); }
  // A game killed while it wrote leaves its temporary file behind: removes
  // those of processes that are gone, never one a running game may still
  // rename. Returns how many went.
  static int RemoveLeftovers(const std::filesystem::path& file);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Snapshot> next_;
  bool writing_ = false;
  bool stop_ = false;
  std::vector<std::string> errors_;
  int written_ = 0;
  std::thread thread_;
  static inline std::function<int(int fd)> sync_;
  static inline std::function<void()> renamed_;
};

}  // namespace eng
