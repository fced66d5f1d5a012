#include "engine/core/Prefs.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <fstream>
#include <sstream>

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
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec && size > kMaxFileSize) {
    problem = fmt::format("it is {} bytes, far more than a saved file holds", size);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "it cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Load(text.str(), problem);
}

bool Prefs::Load(std::string_view text, std::string& problem) {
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
    if (value.is_number_integer() && value.get<long long>() >= INT_MIN &&
        value.get<long long>() <= INT_MAX) {
      values_[key] = value.get<int>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      problem = fmt::format("the value of {} is neither an integer nor a string", QuotedKey(key));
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
  PrefsWriter::Snapshot snapshot{
      file_, ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
      beforeRename_};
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
