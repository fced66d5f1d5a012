#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Copies the shipped data out of a store that only SDL's file calls can read
// (a phone's APK assets) into a plain folder, so that every reader of data/
// works unchanged. The store lists its files in kIndexFile, one relative path a
// line, written when the app is packed. The copy is made again only when that
// index differs from the one copied last (a new version of the app).
class AssetUnpacker {
 public:
  static constexpr const char* kIndexFile = "index.txt";

  // `from` is the store's folder as SDL names it ("data" in an APK). False,
  // with a line naming the file, when one cannot be read or written, or when
  // the index lists a path that would leave the folder; the next start then
  // tries again.
  static bool Unpack(const std::string& from, const std::filesystem::path& to);

 private:
  static std::optional<std::string> Read(const std::string& path);
  static bool Write(const std::filesystem::path& file, const std::string& bytes);
  static bool InsideTheFolder(const std::string& path);
};

}  // namespace eng
