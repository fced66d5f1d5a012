#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// JSON holds only UTF-8: invalid bytes become U+FFFD rather than stop a save.
std::string ValidUtf8(const std::string& text) {
  const std::string quoted =
      nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json::parse(quoted).get<std::string>();
}

// Keys come from the file: escaped and cut short, so the message stays one readable line.
std::string QuotedKey(const std::string& key) {
  constexpr std::size_t kShown = 40;
  std::string quoted = nlohmann::json(key).dump(-1, ' ', true);
  if (quoted.size() > kShown) quoted = quoted.substr(0, kShown) + "...\"";
  return quoted;
}

// The integer a saved value stands for beyond doubt: an integer in range, a
// decimal that is whole (1500.0), or for a key the game reads as an integer,
// text that is exactly one ("1500").
std::optional<int> AsInteger(const nlohmann::json& value, bool integerKey) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (std::isfinite(v) && v == std::trunc(v) && v >= INT_MIN && v <= INT_MAX) {
      return static_cast<int>(v);
    }
    return std::nullopt;
  }
  if (integerKey && value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int v = 0;
    const char* last = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), last, v);
    if (!text.empty() && error == std::errc() && next == last) return v;
  }
  return std::nullopt;
}

std::string KeyList(const std::vector<std::string>& keys) {
  constexpr std::size_t kNamed = 5;
  std::string list;
  for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i) {
    list += (i ? ", " : "") + QuotedKey(keys[i]);
  }
  if (keys.size() > kNamed) list += fmt::format(" and {} more", keys.size() - kNamed);
  return list;
}

}  // namespace

void Prefs::Open(const fs::path& file) {
  writer_.Wait();
  ReportWriteErrors();
  file_ = file;
  values_.clear();
  dirty_ = false;
  saveDue_.reset();
  PrefsWriter::RemoveLeftovers(file_);
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::string problem;
  if (!Read(file_, problem)) {
    values_.clear();
    SetAside(problem);
  }
}

void Prefs::Close() {
  writer_.Wait();
  ReportWriteErrors();
  file_.clear();
  values_.clear();
  dirty_ = false;
  saveDue_.reset();
  beforeRename_ = nullptr;
  clock_ = nullptr;
  afterSave_ = nullptr;
}

bool Prefs::Read(const fs::path& file, std::string& problem) {
  // Without blocking: a FIFO with no writer must not hold the start for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = fmt::format("it cannot be opened: {}", std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    problem = "it is not a regular file";  // a folder, a FIFO, a device such as /dev/zero
    return false;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
    ::close(fd);
    problem = fmt::format("it is {} bytes, far more than a saved file holds", info.st_size);
    return false;
  }
  // One byte past the cap tells a file that grew while it was read.
  std::string text(kMaxFileSize + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = fmt::format("it cannot be read: {}", std::strerror(errno));
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > kMaxFileSize) {
    problem = fmt::format("it is over {} bytes, far more than a saved file holds", kMaxFileSize);
    return false;
  }
  text.resize(got);
  std::vector<std::string> converted;
  if (!Load(text, problem, converted)) return false;
  if (!converted.empty()) {
    Log::Warning(fmt::format(
        "prefs: {} holds {} as text or decimals; read them as the whole numbers they are",
        file.string(), KeyList(converted)));
  }
  return true;
}

bool Prefs::Load(std::string_view text, std::string& problem) {
  std::vector<std::string> converted;
  return Load(text, problem, converted);
}

bool Prefs::Load(std::string_view text, std::string& problem, std::vector<std::string>& converted) {
  values_.clear();
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    problem = "it is not JSON";
    return false;
  }
  if (!doc.is_object()) {
    problem = "it is not one JSON object";
    return false;
  }
  for (auto& [key, value] : doc.items()) {
    const bool integerKey = isIntegerKey_ && isIntegerKey_(key);
    if (std::optional<int> whole = AsInteger(value, integerKey)) {
      values_[key] = *whole;
      if (!value.is_number_integer()) converted.push_back(key);
    } else if (value.is_string() && !integerKey) {
      values_[key] = value.get<std::string>();
    } else {
      problem = integerKey ? fmt::format("the value of {} is not a whole number from {} to {}",
                                         QuotedKey(key), INT_MIN, INT_MAX)
                           : fmt::format("the value of {} is neither an integer nor a string",
                                         QuotedKey(key));
      values_.clear();
      return false;
    }
  }
  return true;
}

void Prefs::SetAside(const std::string& problem) {
  fs::path aside = file_;
  aside += ".unreadable-" + Timestamp();
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".unreadable-" + Timestamp() + "-" + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error(
        fmt::format("prefs: {} is unreadable ({}) and could not be moved aside ({}); "
                    "starting from defaults and leaving it in place",
                    file_.string(), problem, ec.message()));
    return;
  }
  Log::Error(fmt::format("prefs: {} is unreadable ({}); kept it as {} and started from defaults",
                         file_.string(), problem, aside.string()));
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Changed();
}

std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = ValidUtf8(value);
  Changed();
}

bool Prefs::HasKey(std::string_view key) {
  return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Changed();
}

void Prefs::DeleteAll() {
  values_.clear();
  Changed();
}

nlohmann::json Prefs::ToJson() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&doc, &k = key](const auto& v) { doc[k] = v; }, value);
  }
  return doc;
}

void Prefs::Changed() {
  dirty_ = true;
  if (!saveDue_) saveDue_ = Now() + kAutosaveDelay;
}

bool Prefs::dirty() {
  return dirty_ || writer_.busy();
}

PrefsWriter::Snapshot Prefs::TakeSnapshot() {
  const nlohmann::json doc = ToJson();
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  std::string data = doc.dump(2, ' ', false, kReplace) + "\n";
  // A store that only fits compact is written compact: the reader's cap holds
  // for what the game writes, or the next start would set the file aside.
  if (data.size() > kMaxFileSize) data = doc.dump(-1, ' ', false, kReplace) + "\n";
  PrefsWriter::Snapshot snapshot{file_, std::move(data), beforeRename_, kMaxFileSize};
  dirty_ = false;
  saveDue_.reset();
  return snapshot;
}

// A failed write leaves the store dirty: the next write or the save at exit
// tries again, without a retry (and a line) every second on a full disk.
bool Prefs::ReportWriteErrors() {
  std::vector<std::string> errors = writer_.TakeErrors();
  for (const std::string& error : errors) Log::Error(error);
  if (!errors.empty()) dirty_ = true;
  if (writer_.TakeWritten() > 0 && afterSave_) afterSave_();
  return errors.empty();
}

bool Prefs::Save() {
  if (file_.empty()) {
    dirty_ = false;
    saveDue_.reset();
    return true;  // no file chosen: the store lives in memory only
  }
  writer_.Wait();
  ReportWriteErrors();
  writer_.Post(TakeSnapshot());
  writer_.Wait();
  return ReportWriteErrors();
}

void Prefs::SaveIfDue() {
  ReportWriteErrors();
  if (!saveDue_ || Now() < *saveDue_) return;
  SaveSoon();
}

void Prefs::SaveSoon() {
  if (!saveDue_) return;
  if (file_.empty()) {
    dirty_ = false;
    saveDue_.reset();
    return;
  }
  writer_.Post(TakeSnapshot());
  // The web writes at once: let the after-save hook see it this frame.
  ReportWriteErrors();
}

}  // namespace eng
