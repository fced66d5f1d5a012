/*
 * Reads the packed index, stops early if the copy in the target folder matches it byte for byte,
 * and otherwise copies the listed files one by one. The first failure ends the run before the new
 * index is written, so that index marks a finished copy.
 */
#include "engine/platform/AssetUnpacker.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

bool AssetUnpacker::Unpack(const std::string& from, const fs::path& to) {
  const std::string indexPath = from + "/" + kIndexFile;
  std::optional<std::string> index = Read(indexPath);
  if (!index) {
    Log::Error(fmt::format("data: cannot read {}: {}", indexPath, SDL_GetError()));
    return false;
  }
  // On a first start this file does not exist, and the copying goes ahead.
  std::ifstream copied(to / kIndexFile, std::ios::binary);
  if (copied && std::string(std::istreambuf_iterator<char>(copied), {}) == *index) return true;

  std::istringstream lines(*index);
  for (std::string line; std::getline(lines, line);) {
    // An index with Windows line ends would otherwise give names ending in a carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!InsideTheFolder(line)) {
      Log::Error(fmt::format("data: {} lists '{}', which is not inside the data", indexPath, line));
      return false;
    }
    std::optional<std::string> bytes = Read(from + "/" + line);
    if (!bytes) {
      Log::Error(fmt::format("data: cannot read {}/{}: {}", from, line, SDL_GetError()));
      return false;
    }
    if (!Write(to / line, *bytes)) return false;
  }
  // The index goes last: a copy cut short is made again at the next start.
  return Write(to / kIndexFile, *index);
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> AssetUnpacker::Read(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  for (size_t got; (got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0;) {
    bytes.append(buffer, got);
  }
  SDL_RWclose(file);
  return bytes;
}

bool AssetUnpacker::Write(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  // The error code only keeps this from throwing; a missing folder shows up when the file fails to
  // open.
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk is noticed by the check below.
  out.close();
  if (out) return true;
  Log::Error(fmt::format("data: cannot write {}", file.string()));
  return false;
}

bool AssetUnpacker::InsideTheFolder(const std::string& path) {
  const fs::path p(path);
  if (p.is_absolute() || p.has_root_name()) return false;
  for (const fs::path& part : p) {
    // Refuses every "..", even in "a/../b", which would stay inside.
    if (part == "..") return false;
  }
  return true;
}

}  // namespace eng
