#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/SceneTemplate.h"

namespace eng {

// Assets, scene-object templates and text assets by name. A missing name, or
// an asset of another type than asked for, loads as empty.
class Resources {
 public:
  template <class T>
  static void Add(const std::string& name, std::shared_ptr<T> asset);
  // Made on first load, then kept; a loader that gives nothing is not asked again.
  template <class T>
  static void AddLoader(const std::string& name, std::function<std::shared_ptr<T>()> loader);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name);

  static void AddTemplate(SceneTemplate templ);
  static const SceneTemplate* LoadTemplate(std::string_view name);

  static void AddText(const std::string& name, std::string text);
  // A registered text, else <data directory>/<name>.txt.
  static std::optional<std::string> LoadText(std::string_view name);
  static void SetDataDirectory(std::filesystem::path directory);
  static const std::filesystem::path& dataDirectory();

  static void Remove(std::string_view name);
  static void Clear();

 private:
  struct Entry {
    std::type_index type = typeid(void);
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> loader;
    bool loaded = false;
  };
  static std::map<std::string, Entry, std::less<>>& Assets();
  static std::map<std::string, SceneTemplate, std::less<>>& Templates();
  static std::map<std::string, std::string, std::less<>>& Texts();
  static std::filesystem::path& DataDirectory();
};

template <class T>
void Resources::Add(const std::string& name, std::shared_ptr<T> asset) {
  Assets()[name] = Entry{typeid(T), std::move(asset), nullptr};
}

template <class T>
void Resources::AddLoader(const std::string& name, std::function<std::shared_ptr<T>()> loader) {
  Assets()[name] = Entry{typeid(T), nullptr, [loader]() -> std::shared_ptr<void> { return loader(); }};
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view name) {
  auto it = Assets().find(name);
  if (it == Assets().end() || it->second.type != std::type_index(typeid(T))) return nullptr;
  Entry& e = it->second;
  if (!e.loaded && e.loader) e.asset = e.loader();
  e.loaded = true;
  return std::static_pointer_cast<T>(e.asset);
}

}  // namespace eng
