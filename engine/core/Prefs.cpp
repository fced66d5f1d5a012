#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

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
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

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

}  // namespace

void Prefs::Open(const fs::path& file) {
  file_ = file;
  values_.clear();
  dirty_ = false;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::string problem;
  if (!Read(file_, problem)) {
    values_.clear();
    SetAside(problem);
  }
}

void Prefs::Close() {
  file_.clear();
  values_.clear();
  dirty_ = false;
  beforeRename_ = nullptr;
  afterSave_ = nullptr;
}

bool Prefs::Read(const fs::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "it cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    problem = "it is not JSON";
    return false;
  }
  if (!doc.is_object()) {
    problem = "it is not one JSON object";
    return false;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer() && value.get<long long>() >= INT_MIN &&
        value.get<long long>() <= INT_MAX) {
      values_[key] = value.get<int>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      problem = "the value of \"" + key + "\" is neither an integer nor a string";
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
  dirty_ = true;
}

std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = ValidUtf8(value);
  dirty_ = true;
}

bool Prefs::HasKey(std::string_view key) {
  return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Prefs::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

nlohmann::json Prefs::ToJson() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&doc, &key = key](const auto& v) { doc[key] = v; }, value);
  }
  return doc;
}

bool Prefs::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;  // no file chosen: the store lives in memory only
  }
  const std::string data =
      ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const fs::path dir = file_.parent_path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  fs::path temp = file_;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(fmt::format("prefs: cannot write {}: {}", temp.string(), std::strerror(errno)));
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (!ok) {
    Log::Error(fmt::format("prefs: cannot write {}: {}", temp.string(), std::strerror(err)));
    fs::remove(temp, ec);
    return false;
  }
  if (beforeRename_ && !beforeRename_()) return false;
  fs::rename(temp, file_, ec);
  if (ec) {
    Log::Error(fmt::format("prefs: cannot replace {}: {}", file_.string(), ec.message()));
    fs::remove(temp, ec);
    return false;
  }
  SyncDirectory(dir);
  dirty_ = false;
  if (afterSave_) afterSave_();
  return true;
}

}  // namespace eng
