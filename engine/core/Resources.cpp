/*
 * Keeps assets, templates and texts in three independent name tables, so one name may stand in
 * each. The tables are function-local statics, built on first use, so code that registers during
 * static initialisation finds them ready. The data directory is held apart from them and serves
 * only LoadText, as a fallback.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace eng {

std::map<std::string, Resources::Entry, std::less<>>& Resources::Assets() {
  static std::map<std::string, Entry, std::less<>> assets;
  return assets;
}

std::map<std::string, SceneTemplate, std::less<>>& Resources::Templates() {
  static std::map<std::string, SceneTemplate, std::less<>> templates;
  return templates;
}

std::map<std::string, std::string, std::less<>>& Resources::Texts() {
  static std::map<std::string, std::string, std::less<>> texts;
  return texts;
}

std::filesystem::path& Resources::DataDirectory() {
  static std::filesystem::path directory;
  return directory;
}

// A name already in use gets its template replaced in place: pointers handed out earlier stay
// valid but read the new content.
void Resources::AddTemplate(SceneTemplate templ) {
  std::string name = templ.name;
  Templates()[name] = std::move(templ);
}

// The pointer holds until Remove or Clear, since adding other templates moves no map entry.
const SceneTemplate* Resources::LoadTemplate(std::string_view name) {
  auto it = Templates().find(name);
  return it == Templates().end() ? nullptr : &it->second;
}

void Resources::AddText(const std::string& name, std::string text) { Texts()[name] = std::move(text); }

// Files are read again on each call, never stored in the table. An empty file gives an empty
// string, not nullopt.
std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (auto it = Texts().find(name); it != Texts().end()) return it->second;
  if (name.empty() || DataDirectory().empty()) return std::nullopt;
  std::ifstream in(DataDirectory() / (std::string(name) + ".txt"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Resources::SetDataDirectory(std::filesystem::path directory) {
  DataDirectory() = std::move(directory);
}

const std::filesystem::path& Resources::dataDirectory() { return DataDirectory(); }

void Resources::Remove(std::string_view name) {
  // Erased through the iterator because erase by key would need a std::string before C++23.
  if (auto it = Assets().find(name); it != Assets().end()) Assets().erase(it);
  if (auto it = Templates().find(name); it != Templates().end()) Templates().erase(it);
  if (auto it = Texts().find(name); it != Texts().end()) Texts().erase(it);
}

void Resources::Clear() {
  Assets().clear();
  Templates().clear();
  Texts().clear();
}

}  // namespace eng
