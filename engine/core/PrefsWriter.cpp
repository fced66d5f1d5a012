/*
 * Writes snapshots of the store to disk on a background thread. Post leaves a snapshot in a single
 * waiting slot, Run takes it out and passes it to WriteAtomically, and the outcome is held as an
 * error or a count until TakeErrors or TakeWritten collects it. One mutex guards the slot, the
 * flags and the outcomes. The data goes to a temporary file that is synced and then renamed over
 * the target, so a reader finds the old content or the new. On the web, Post does the write itself
 * before returning.
 */
#include "engine/core/PrefsWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data, so the rest goes out on the next pass.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncDirectory(const fs::path& dir, const std::function<int(int)>& sync) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  sync ? sync(fd) : ::fsync(fd);
  ::close(fd);
}

// A file the player made read-only keeps its progress as it is: a rename
// would replace it without asking.
bool ReadOnly(const struct stat& info, const fs::path& file) {
  return (info.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace

PrefsWriter::~PrefsWriter() {
  {
    std::lock_guard lock(mutex_);
    // Run checks the slot before it stops, so a snapshot still waiting is written before the join
    // returns.
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PrefsWriter::Post(Snapshot snapshot) {
#ifdef __EMSCRIPTEN__
  if (std::string error = WriteAtomically(snapshot); !error.empty()) {
    errors_.push_back(error);
  } else {
    ++written_;
  }
#else
  {
    std::lock_guard lock(mutex_);
    // Replaces a snapshot the thread has not taken yet, so of several quick posts only the newest
    // is sure to reach the disk.
    next_ = std::move(snapshot);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
#endif
}

void PrefsWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Run empties the slot and sets writing_ under one hold of the lock, so this cannot see both
  // clear while a save is pending.
  idle_.wait(lock, [this] { return !next_ && !writing_; });
}

bool PrefsWriter::busy() {
  std::lock_guard lock(mutex_);
  return next_ || writing_;
}

std::vector<std::string> PrefsWriter::TakeErrors() {
  std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

int PrefsWriter::TakeWritten() {
  std::lock_guard lock(mutex_);
  return std::exchange(written_, 0);
}

void PrefsWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return next_ || stop_; });
    if (!next_) return;  // stopping with nothing left to write
    Snapshot snapshot = std::move(*next_);
    next_.reset();
    writing_ = true;
    // The disk work runs unlocked, so Post and busy do not wait for it.
    lock.unlock();
    std::string error = WriteAtomically(snapshot);
    lock.lock();
    writing_ = false;
    if (error.empty()) {
      ++written_;
    } else {
      errors_.push_back(std::move(error));
    }
    idle_.notify_all();
  }
}

int PrefsWriter::RemoveLeftovers(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    auto [next, error] = std::from_chars(first, last, pid);
    // The rest of the name must be a whole process id: "812" passes, "812x" stops short of the end
    // and is skipped, as is this process's own file.
    if (error != std::errc() || next != last || pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 sends nothing and only tests whether the process exists; ESRCH means it is gone.
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

fs::path PrefsWriter::Target(const fs::path& file) {
  constexpr int kMostLinks = 40;  // as the system's own limit on a path's links
  fs::path target = file;
  std::error_code ec;
  for (int n = 0; n < kMostLinks && fs::is_symlink(target, ec); ++n) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    // A relative link counts from the folder that holds it: /a/prefs pointing to ../b/p gives
    // /a/../b/p. Renaming onto the final target keeps the link itself in place.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

std::string PrefsWriter::WriteAtomically(const Snapshot& snapshot) {
  if (snapshot.maxSize > 0 && snapshot.data.size() > snapshot.maxSize) {
    return fmt::format("prefs: not saving {}: it would be {} bytes, more than the {} it may hold",
                       snapshot.file.string(), snapshot.data.size(), snapshot.maxSize);
  }
  const fs::path file = Target(snapshot.file);
  const fs::path dir = file.parent_path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  struct stat info {};
  const bool exists = ::stat(file.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    return fmt::format("prefs: cannot replace {}: it is not a regular file", file.string());
  }
  if (exists && ReadOnly(info, file)) {
    return fmt::format("prefs: cannot replace {}: it is read-only", file.string());
  }
  fs::path temp = file;
  // In the target's own folder, because a rename cannot cross file systems; the process id is what
  // RemoveLeftovers later checks.
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fmt::format("prefs: cannot write {}: {}", temp.string(), std::strerror(errno));
  if (exists) ::fchmod(fd, info.st_mode & 07777);  // the new file keeps the old one's permissions
  // Synced before the rename, or a crash could leave the new name on data that never reached the
  // disk.
  bool ok = WriteAll(fd, snapshot.data) && (sync_ ? sync_(fd) : ::fsync(fd)) == 0;
  // Kept now, since close and remove may overwrite errno.
  int err = errno;
  ::close(fd);
  if (!ok) {
    fs::remove(temp, ec);
    return fmt::format("prefs: cannot write {}: {}", temp.string(), std::strerror(err));
  }
  // Abandoning here leaves the temporary file behind, just as a crash would.
  if (snapshot.beforeRename && !snapshot.beforeRename()) {
    return fmt::format("prefs: the save of {} was abandoned before the rename", file.string());
  }
  fs::rename(temp, file, ec);
  if (ec) {
    std::string error = fmt::format("prefs: cannot replace {}: {}", file.string(), ec.message());
    fs::remove(temp, ec);
    return error;
  }
  if (renamed_) renamed_();
  // Makes the rename itself durable; its result is not reported, as the new file is already in
  // place.
  SyncDirectory(dir, sync_);
  return {};
}

}  // namespace eng
